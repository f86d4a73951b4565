/*
 * Builds a scene with a line and its label, and a fixed-size view that shows it from the origin.
 */
#include "framework/report/SignatureBox.h"

#include "framework/report/CreateReportView.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace {
const int BoxWidth = 200;
const int BoxHeight = 50;
}

QGraphicsScene* SignatureBox::scene(const QString& label, QObject* owner)
{
    // The owner deletes the scene; a view showing it does not take it over.
    auto* scene = new QGraphicsScene(owner);
    QPen pen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    scene->addLine(0, 20, 180, 20, pen);
    QGraphicsSimpleTextItem* text = scene->addSimpleText(label);
    text->setPos(10, 21);
    const qreal room = BoxWidth - 10 - 2;
    // Room is 200 - 10 - 2 = 188. A label 376 wide gets scale 0.5 and ends at 198; its left edge
    // stays at 10, since scaling starts from the item's origin.
    if (text->boundingRect().width() > room)
        text->setScale(room / text->boundingRect().width());
    return scene;
}

CreateReportView* SignatureBox::view(QGraphicsScene* scene, QWidget* parent)
{
    auto* view = new CreateReportView(scene, parent);
    view->setFixedSize(BoxWidth, BoxHeight);
    // A scene smaller than the box would be centred in it, a wider one scrolled.
    view->setSceneRect(0, 0, BoxWidth, BoxHeight);
    view->setStyleSheet(QStringLiteral("background: white; border: 0px"));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}
