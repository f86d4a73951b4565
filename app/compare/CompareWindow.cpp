/*
 * Shows up to four pictures side by side, each in its own view and scene, with a choice of one,
 * two or four visible views. Pictures arrive by path, as an image or by a drop on a scene, and
 * putImage() places them. Views carry the numbers 1 to 4 in signals and methods, and the arrays
 * are indexed with number - 1. The size mode is shared: in mode 0 a resize resets and refits the
 * four views, which nudge() uses to force a fresh fit.
 */
#include "app/compare/CompareWindow.h"

#include "app/compare/CompareScene.h"
#include "app/compare/CompareView.h"
#include "app/files/OpenedPicture.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

namespace {
const char* const Placeholder = ":/Icon/black.jpg";
}

CompareWindow::CompareWindow(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(800, 400);
    setWindowTitle(tr("Compare Window"));
    setAcceptDrops(true);
    auto* style = new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")));
    // The window does not own a style given to setStyle(); the parent deletes it in time.
    style->setParent(this);
    setStyle(style);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    auto* bar = new QMenuBar(this);
    buildMenus(bar);
    grid->setMenuBar(bar);

    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, Qt::black);
    const QImage placeholder(QString::fromLatin1(Placeholder));
    for (int i = 0; i < 4; ++i) {
        const int number = i + 1;
        // The left column has its controls on the left and the top row its titles above, so
        // controls and titles lie on the outer edges. Index 2, for example, is the lower left view
        // with its title below.
        views[i] = new CompareView(i % 2 == 0, i < 2, QString(), this);
        views[i]->setPalette(black);
        views[i]->setAutoFillBackground(true);
        views[i]->setAcceptDrops(true);
        // The file name stands on that black. A style sheet: the main window's style sheet
        // reaches these widgets, and a palette colour does not hold under it.
        views[i]->title()->setStyleSheet(QStringLiteral("color: white;"));
        scenes[i] = new CompareScene(this, number);
        scenes[i]->setPicture(QPixmap::fromImage(placeholder));
        views[i]->view()->setScene(scenes[i]);
        // hasImage stays false for the placeholder, so firstFreeView() still counts the view as
        // free.
        images[i] = placeholder;
        grid->addWidget(views[i], i / 2, i % 2);
        connect(scenes[i], &CompareScene::itemDropped, this, &CompareWindow::itemDropped);
        connect(scenes[i], &CompareScene::clearSignal, this, &CompareWindow::clearView);
    }
    // moveScroll carries no view number, so each scene has a slot of its own that adds it.
    connect(scenes[0], &CompareScene::moveScroll, this, &CompareWindow::panning1);
    connect(scenes[1], &CompareScene::moveScroll, this, &CompareWindow::panning2);
    connect(scenes[2], &CompareScene::moveScroll, this, &CompareWindow::panning3);
    connect(scenes[3], &CompareScene::moveScroll, this, &CompareWindow::panning4);
    views[2]->hide();
    views[3]->hide();
}

void CompareWindow::buildMenus(QMenuBar* bar)
{
    QMenu* file = bar->addMenu(tr("&File"));
    connect(file->addAction(tr("&Clear Window")), &QAction::triggered, this, &CompareWindow::clearWindow);
    file->addSeparator();
    connect(file->addAction(tr("&Close")), &QAction::triggered, this, &CompareWindow::closeWindow);

    QMenu* viewMenu = bar->addMenu(tr("&View"));
    auto* counts = new QActionGroup(this);
    fourViewsAct = viewMenu->addAction(tr("&4 images"));
    twoViewsAct = viewMenu->addAction(tr("&2 images"));
    oneViewAct = viewMenu->addAction(tr("&1 image"));
    for (QAction* a : { fourViewsAct, twoViewsAct, oneViewAct }) {
        a->setCheckable(true);
        counts->addAction(a);
    }
    // setChecked() does not emit triggered, so this only sets the mark; the constructor itself
    // hides views 3 and 4 to match.
    twoViewsAct->setChecked(true);
    connect(fourViewsAct, &QAction::triggered, this, &CompareWindow::fourViewFunc);
    connect(twoViewsAct, &QAction::triggered, this, &CompareWindow::twoViewFunc);
    connect(oneViewAct, &QAction::triggered, this, &CompareWindow::oneViewFunc);
    viewMenu->addSeparator();
    auto* sizes = new QActionGroup(this);
    fitToViewAct = viewMenu->addAction(tr("Fit to View"));
    originalSizeAct = viewMenu->addAction(tr("Original Size"));
    for (QAction* a : { fitToViewAct, originalSizeAct }) {
        a->setCheckable(true);
        sizes->addAction(a);
    }
    fitToViewAct->setChecked(true);
    connect(fitToViewAct, &QAction::triggered, this, &CompareWindow::fitToViewFunc);
    connect(originalSizeAct, &QAction::triggered, this, &CompareWindow::originalSizeFunc);
}

void CompareWindow::setFilePath(const QString& path)
{
    CV_TRACE();
    filePath = path;
}

// Gives the number of the first free view, or 0 when there is none. View 1 counts even while
// hidden, the others only when not hidden. With two views shown and view 1 filled the answer is 2,
// and after that 0.
int CompareWindow::firstFreeView() const
{
    if (!views[0]->hasImage)
        return 1;
    // isHidden() is true only for views hidden on purpose; isVisible() would be false for each
    // view until the window itself is shown.
    for (int i = 1; i < 4; ++i)
        if (!views[i]->hasImage && !views[i]->isHidden())
            return i + 1;
    return 0;
}

void CompareWindow::changeImage()
{
    const int number = firstFreeView();
    // Checked before the read, so a full window neither opens the file nor reports a problem with
    // it.
    if (!number)
        return;
    const QImage picture = readPicture();
    if (!picture.isNull())
        putImage(number, picture);
}

// The title is still taken from filePath, so a caller that wants the right name sets the path
// first.
void CompareWindow::changeLabel(const QImage& image)
{
    if (const int number = firstFreeView())
        putImage(number, image);
}

QImage CompareWindow::readPicture()
{
    return filePath.isEmpty() ? QImage() : OpenedPicture::read(this, filePath);
}

void CompareWindow::putImage(int number, const QImage& picture)
{
    CV_TRACE();
    CompareView* target = views[number - 1];
    CompareScene* scene = scenes[number - 1];
    // The order matters: the reset brings the rotation to 0, which the fit needs to measure its
    // scale, and the picture must be in the scene before its rectangle is fitted.
    target->resetView();
    scene->setPicture(QPixmap::fromImage(picture));
    target->view()->setScene(scene);
    if (sizeMode == 0)
        target->fitInView();
    const QString name = QFileInfo(filePath).fileName();
    CV_TRACE() << "File Name: " << name;
    target->setTitle(name);
    nudge();
    images[number - 1] = picture;
    target->hasImage = true;
}

// Growing by one pixel and going back makes the layout and resizeEvent() run although the size
// ends as it was. In mode 0 this also resets zoom and rotation in the other views.
void CompareWindow::nudge()
{
    const QSize old = size();
    resize(old + QSize(1, 1));
    resize(old);
}

void CompareWindow::updateView(CompareView* view)
{
    view->update();
    view->updateGeometry();
}

void CompareWindow::itemDropped(int number)
{
    CV_TRACE();
    // Sent first, so a directly connected listener can still set filePath; a file named by the
    // drag then overrides it.
    emit itemDroppedSignal();
    if (number < 1 || number > 4)
        return;
    CV_TRACE() << "On view " << number;
    // The dragged file itself; the strip's current item only for a drag that names none.
    if (!scenes[number - 1]->droppedFile.isEmpty())
        filePath = scenes[number - 1]->droppedFile;
    // This runs inside the scene's own drop event, which works because putImage() replaces the
    // scene's content and never the scene.
    const QImage picture = readPicture();
    if (picture.isNull())
        return;
    putImage(number, picture);
}

void CompareWindow::clearView(int number)
{
    if (number < 1 || number > 4)
        return;
    // Frees the view for firstFreeView(). Its zoom and rotation stay, and clearWindow() resets
    // those separately.
    images[number - 1] = QImage();
    views[number - 1]->hasImage = false;
    scenes[number - 1]->clearPicture();
    views[number - 1]->setTitle(QStringLiteral(" "));
}

void CompareWindow::clearWindow()
{
    for (int number = 1; number <= 4; ++number)
        clearView(number);
    for (CompareView* v : views)
        v->resetView();
}

void CompareWindow::oneViewFunc()
{
    // Hidden views keep their scenes and pictures.
    for (CompareView* v : views)
        v->hide();
    views[0]->show();
    if (sizeMode == 0)
        fitToViewFunc();
    views[0]->fitInView();
    // In mode 1 this puts the base scale back to 1 after the fit above.
    views[0]->setSizeMode(sizeMode);
    nudge();
    update();
}

void CompareWindow::twoViewFunc()
{
    for (CompareView* v : views)
        v->hide();
    views[0]->show();
    views[1]->show();
    if (sizeMode == 0)
        fitToViewFunc();
    views[0]->fitInView();
    views[1]->fitInView();
    nudge();
    update();
}

void CompareWindow::fourViewFunc()
{
    const QImage placeholder(QString::fromLatin1(Placeholder));
    // Views 3 and 4 start over with the placeholder each time this runs, and what they showed
    // before is dropped; views 1 and 2 keep their pictures.
    for (int i : { 2, 3 }) {
        scenes[i]->setPicture(QPixmap::fromImage(placeholder));
        views[i]->view()->setScene(scenes[i]);
        views[i]->setTitle(QString());
        images[i] = placeholder;
    }
    for (int i : { 1, 2, 3 })
        views[i]->show();
    for (CompareView* v : views)
        v->fitInView();
    nudge();
    update();
}

void CompareWindow::fitToViewFunc()
{
    // The mode is stored for later use: resizeEvent() and putImage() read it to decide whether to
    // fit. Hidden views are fitted too.
    sizeMode = 0;
    for (CompareView* v : views) {
        v->setSizeMode(0);
        v->update();
    }
}

void CompareWindow::originalSizeFunc()
{
    // From now on a resize leaves zoom and rotation alone.
    sizeMode = 1;
    for (int i : { 1, 2, 3, 0 })
        views[i]->setSizeMode(1);
    views[0]->resetView();
    views[0]->originalSize();
    for (CompareView* v : views)
        v->update();
}

void CompareWindow::pan(int number, QPointF delta)
{
    CV_TRACE() << number << ", diff: " << delta;
    QGraphicsView* view = views[number - 1]->view();
    // Subtracting makes the picture follow the hand: a drag 10 pixels down lowers the scroll value
    // by 10. The scroll bars stop at their own ends. The number must be 1 to 4 and is not checked
    // here.
    view->verticalScrollBar()->setValue(int(view->verticalScrollBar()->value() - delta.y()));
    view->horizontalScrollBar()->setValue(int(view->horizontalScrollBar()->value() - delta.x()));
}

void CompareWindow::panning1(QPointF delta)
{
    pan(1, delta);
}

void CompareWindow::panning2(QPointF delta)
{
    pan(2, delta);
}

void CompareWindow::panning3(QPointF delta)
{
    pan(3, delta);
}

void CompareWindow::panning4(QPointF delta)
{
    pan(4, delta);
}

// Leaves the window open; the receiver of destroySignal decides what follows. closeEvent() sends
// the same signal when the window is closed from outside.
void CompareWindow::closeWindow()
{
    CV_TRACE();
    emit destroySignal();
}

void CompareWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout has given the views their new sizes before this handler runs, so the fit measures
    // the right area. Zoom and rotation set by hand are lost here in mode 0.
    if (sizeMode == 0)
        for (CompareView* v : views) {
            v->resetView();
            v->fitInView();
        }
    update();
}

void CompareWindow::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    QWidget::closeEvent(event);
    emit destroySignal();
}

void CompareWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag from another program has no source object and is accepted as proposed.
    QObject* source = event->source();
    if (source && (source == this || isAncestorOf(qobject_cast<QWidget*>(source)))) {
        Prompts::instance().information(this, QString(), QStringLiteral("wrong source"));
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void CompareWindow::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void CompareWindow::dropEvent(QDropEvent* event)
{
    // Loads nothing: a drop on a picture goes to that view's scene, and this one fell beside them.
    event->accept();
}
