#pragma once
#include <QByteArray>
#include <QGraphicsView>
#include <QPixmap>
#include <QString>

class DermoHistoryScene;

// The view of the history popup: a translucent white backdrop without frame, nearly opaque
// while the popup takes the pointer; scroll bars only where the popup is cut to the screen.
// It owns its scene.
class DermoHistoryView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DermoHistoryView(QWidget* parent = nullptr);
    ~DermoHistoryView() override;

    DermoHistoryScene* historyScene() const { return m_scene; }

    void addTextItem(QString text, int row);
    // A null pixmap is dropped.
    void addPixmapItem(QPixmap pixmap, int column, int row, QString fileName);
    // A stored thumbnail (a JPEG), decoded once it shows; one that would not be read is dropped.
    void addThumbnailItem(const QByteArray& encoded, int column, int row, const QString& fileName);
    void deleteItems();
    // The rows as they are now, scrolled to the newest (top) and first column.
    void showFromTop();
    // Whether a click goes to the thumbnails now (the backdrop says so).
    void setTakingClicks(bool taking);
    // Whether a point of the screen lies on a row (a thumbnail or its date) or a scroll bar,
    // rather than on the backdrop.
    bool rowAt(const QPoint& global) const;

signals:
    void openImageSignal(QString fileName, QString date);

public slots:
    void openImageSlot(QString fileName, QString date);

private:
    DermoHistoryScene* m_scene;
    bool m_takingClicks = false;
};
