#pragma once
#include <QGraphicsScene>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QGraphicsEllipseItem;

// The eight map fingers left to right across the hand picture.
extern const QStringList FingerOrder;

// The hand map: the 320 x 230 picture of both hands, a red marker at the last clicked
// finger and one flag indicator per finger. It only reports clicks and hovering; the
// module decides. The finger geometry is stored data (the combined module keeps its
// hand-map rows at the marker points). The scene owns its items.
class MapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit MapScene(QObject* parent = nullptr);
    ~MapScene() override;

    // (-1, -1) for a code that is not one of the eight map fingers.
    static QPoint fingerToPoint(QString finger);
    // "NA" outside every finger's box.
    static QString pointToFinger(int x, int y);
    static QPoint fingerToIndicatorPoint(QString finger);

    // Moves the marker to a finger's point and reports the finger ("NA" too).
    void drawPoint(int x, int y);
    // Shows one finger's flag: 0 green, 1 blue, 2 black, 4 cyan, 1000 hidden, else green.
    void hasImage(QString finger, int flag);
    void initPoint();
    // The marker back at its start, above every other item.
    void resetPoint();

signals:
    void sendFinger(QString finger);
    void sendPosition(int x, int y);
    void rightClicked(int x, int y);
    void hoverEvent(int flag, QString finger);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsEllipseItem* m_marker;
    QList<QGraphicsEllipseItem*> m_indicators;
    bool m_buttonDown = false;
    bool m_rightPressed = false;
};
