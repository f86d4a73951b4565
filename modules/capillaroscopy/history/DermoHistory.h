#pragma once
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class DermoHistoryView;
class QVBoxLayout;

// The popup beside the pointer with a finger's (or a mole's) pictures from older
// examinations, one row per examination, never over the mark the pointer rests on. A
// top-level window without parent that blocks nothing and never takes the keyboard focus
// (a snapshot key still reaches the main window). It stays up only while the pointer is
// on the mark, near it, or on the popup: it hides when the pointer moves on, leaves the
// view the mark is on, or that view is hidden (another tab). Its owner fills, shows,
// hides on its own changes (examination, view, deletion) and deletes it.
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
    // x, y: the pointer's global position; keepClear: the mark under it (global). Shown
    // beside both and clear of them, so clicks meant for the mark reach it.
    void getHistory(int x, int y, int width, int height, QRect keepClear = QRect());
    // The view the marks are on: the pointer's moves over it and its leaving are watched.
    void setSource(QWidget* view);

signals:
    void openImageSignal(QString fileName, QString date);

public slots:
    void openImageSlot(QString fileName, QString date);
    void hideDermoHistory();

protected:
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideUnlessNear(const QPoint& pointer);

    DermoHistoryView* m_view;
    QVBoxLayout* m_layout;
    bool m_hideOnLeave = true;
    // The mark and the pointer when it was shown (global).
    QRect m_mark;
};
