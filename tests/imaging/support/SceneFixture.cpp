/*
 * Puts a plain picture at the origin and fits the scene rect to it.
 */
#include "tests/imaging/support/SceneFixture.h"

#include <QGraphicsScene>
#include <QPixmap>

void addBackdrop(QGraphicsScene* scene)
{
    QPixmap picture(1000, 800);
    picture.fill(Qt::darkGray);
    scene->addPixmap(picture);
    scene->setSceneRect(0, 0, 1000, 800);
}
