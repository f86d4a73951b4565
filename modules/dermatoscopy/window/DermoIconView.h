#pragma once
#include <QGraphicsView>
#include <QPointF>
#include <QString>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// One view slot of the body-map window: a thumbnail of the slot's picture with a badge
// counting its moles, or the drop placeholder. It reports clicks and takes a picture
// dropped from the window's picture list (the name of the item last pressed there, read
// through selectedFileName; the dragged data is not read).
class DermoIconView : public QGraphicsView
{
    Q_OBJECT
public:
    DermoIconView(QWidget* parent, QString folder, QString* selectedFileName, int index);
    ~DermoIconView() override;

    void clear();
    void setPixmap(const QPixmap& picture);
    void setNumberOfImages(int count);

    bool getHasPicture() const { return hasPicture; }
    QString getPictureName() const { return pictureName; }
    int getIndex() const { return index; }
    QString getBadgeText() const;
    // Whether the name marks a picture this slot takes (".jpg", ".JPG", ".tiff", ".TIFF",
    // ".bmp" or ".BMP", exact case, anywhere in the name).
    static bool isDroppableName(const QString& name);

signals:
    void imageIconClicked(int index);
    void imageDroped(bool isNew, int index);
    void rightClickIconView(QPointF globalPos, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showPicture(const QPixmap& picture, Qt::AspectRatioMode aspect, Qt::TransformationMode mode);
    void showPlaceholder();

    QString* selectedFileName;   // the window's
    QGraphicsScene* slotScene = nullptr;   // owned; replaced with every picture
    QString folder;
    QString pictureName;
    int index;
    bool hasPicture = false;
    QGraphicsSimpleTextItem* badge = nullptr;   // an item of slotScene
    QGraphicsRectItem* badgePlate = nullptr;   // an item of slotScene, under the badge
};
