#pragma once
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <QElapsedTimer>

#include "modules/capillaroscopy/history/HistoryPointer.h"
#include "modules/capillaroscopy/history/HistoryUnderlay.h"

class DermoHistoryView;
class QGraphicsView;
class QTimer;
class QVBoxLayout;

// The popup beside the pointer with a finger's (or a mole's) pictures from older
// examinations, one row per examination, never over the mark the pointer rests on and never
// taller or wider than the screen (its rows scroll). A top-level window without parent
// that blocks nothing and never takes the keyboard focus (a snapshot key still reaches the
// main window).
//
// It never takes a click meant for what lies under it: clicks and the wheel pass through it
// until the user goes for it, as HistoryPointer decides from what this widget tells it of
// the pointer. It also hides when a right click or a menu comes up, when the pointer leaves
// for another window, and with the view the mark is on (another tab). Its owner fills,
// shows, hides on its own changes (examination, view, deletion) and deletes it.
class DermoHistory : public QWidget
{
    Q_OBJECT
public:
    explicit DermoHistory(QWidget* parent = nullptr);
    ~DermoHistory() override;

    DermoHistoryView* view() const { return m_view; }

    void deleteItems();
    void addTextItem(QString text, int row);
    void addPixmap(QPixmap pixmap, int column, int row, QString fileName);
    // A thumbnail as stored (a JPEG): decoded only once its row shows.
    void addThumbnail(const QByteArray& encoded, int column, int row, const QString& fileName);
    // x, y: the pointer's global position; keepClear: the mark under it (global); width,
    // height: the size that shows every row. Shown beside both and clear of them, cut to
    // the screen, its newest row first.
    void getHistory(int x, int y, int width, int height, QRect keepClear = QRect());
    // The view the marks are on, and the places of its picture that take a click as a
    // mark does (the hand map's fingers), beside what is drawn over the picture.
    void setSource(QGraphicsView* view, HistoryUnderlay::MarkTest isMark = HistoryUnderlay::MarkTest());
    // Whether clicks and the wheel reach the popup now, rather than what it covers.
    bool takesPointer() const { return m_takesPointer; }

signals:
    void openImageSignal(QString fileName, QString date);

public slots:
    void openImageSlot(QString fileName, QString date);
    void hideDermoHistory();

protected:
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What lies under a point of the screen.
    HistoryPointer::Spot spotAt(const QPoint& global) const;
    // The pointer is at `pointer` (global): stay, take the pointer, or give way.
    void follow(const QPoint& pointer);
    // The pointer's answer applied: whether the popup takes clicks, and when to ask again.
    void apply();
    // Once the events of the moment are handled, follow the pointer where it is.
    void followLater();
    // anew: set the window system's state even where it seems unchanged.
    void setTakesPointer(bool takes, bool anew = false);
    bool isOwn(const QObject* object) const;
    bool isSource(const QObject* object) const;

    DermoHistoryView* m_view;
    QVBoxLayout* m_layout;
    bool m_hideOnLeave = true;
    bool m_takesPointer = false;
    // A click on the popup that opens nothing: it ends with its release.
    bool m_endOnRelease = false;
    bool m_followPending = false;
    // The last move followed, to pass over its copies.
    static constexpr ulong NoMove = ~0UL;
    QPoint m_lastMove;
    ulong m_lastMoveTime = NoMove;
    HistoryPointer m_pointer;
    QElapsedTimer m_clock;
    QTimer* m_rest;
    QPointer<QGraphicsView> m_source;
    HistoryUnderlay::MarkTest m_isMark;
    // The mark and the pointer when it was shown (global).
    QRect m_mark;
};
