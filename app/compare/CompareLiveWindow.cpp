/*
 * Shows a borrowed live view beside a still reference picture, and loads and saves that reference.
 * The picture comes by path, as an image, from the open dialog or by a drop, and ends in
 * putImage(), which keeps one copy for saving and one for showing. A drop on the reference view
 * goes to its scene, which raises a flag that checkFlag() reads on the timer. resizeEvent()
 * redraws the scene from the shown copy and gives the live view a matching size. Closing stops the
 * timer and frees the row before destroySignal goes out.
 */
#include "app/compare/CompareLiveWindow.h"

#include "app/compare/CompareScene.h"
#include "app/files/OpenedPicture.h"
#include "framework/database/StorageProblem.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const char* const PathKey = "CompareLive/path";
}

CompareLiveWindow::CompareLiveWindow(QWidget* parent)
    : QWidget(parent)
{
    const QVariant stored = AppSettings().value(QLatin1String(PathKey));
    // With nothing stored yet, the file dialogs start at the root folder.
    lastPath = stored.isValid() ? stored.toString() : QStringLiteral("/");

    setWindowTitle(tr("Compare Live Window"));
    setAcceptDrops(true);
    auto* style = new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")));
    // setStyle() does not take ownership, so this parent is what deletes the style with the
    // window. The proxy itself owns the fusion style it wraps.
    style->setParent(this);
    setStyle(style);

    menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(tr("&File"));
    connect(file->addAction(tr("&Open Compare Window")), &QAction::triggered, this, &CompareLiveWindow::loadWindow);
    connect(file->addAction(tr("&Save Compare Window")), &QAction::triggered, this, &CompareLiveWindow::saveWindow);
    file->addSeparator();
    connect(file->addAction(tr("&Close")), &QAction::triggered, this, &CompareLiveWindow::closeWindow);
    tools = new QToolBar(this);

    referenceView = new QGraphicsView(this);
    referenceView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    referenceView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    referenceView->setContentsMargins(10, 10, 10, 10);
    referenceView->setFrameShape(QFrame::NoFrame);
    QPalette background = referenceView->palette();
    background.setBrush(QPalette::All, QPalette::Base, tools->palette().color(QPalette::Window));
    background.setBrush(QPalette::All, QPalette::Window, tools->palette().color(QPalette::Window));
    referenceView->setPalette(background);
    referenceView->setAcceptDrops(true);

    connect(&pollTimer, &QTimer::timeout, this, &CompareLiveWindow::checkFlag);
    pollTimer.start(350);
    newScene();
    // resizeEvent() rebuilds the scene only once this is true.
    sceneBuilt = true;

    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    // Only the tool bar is placed now; the row with the two views joins below it in rebuildRow().
    layout->addWidget(tools);
}

CompareLiveWindow::~CompareLiveWindow()
{
    pollTimer.stop();
    // The live view belongs to the main window; it must never go with this window.
    if (videoWidget && videoWidget->parent() == this)
        videoWidget->setParent(nullptr);
}

// Deleting the old scene takes its items, drop flag and dropped path with it, so callers must read
// what they need first. The new scene has no fixed rectangle and takes that of its items.
void CompareLiveWindow::newScene()
{
    delete scene;
    scene = new CompareScene(this, 1);
    referenceView->setScene(scene);
}

void CompareLiveWindow::setToolBarActions(const QList<QAction*>& actions)
{
    tools->clear();
    for (int i = 0; i < actions.size(); ++i) {
        if (i == 2)
            tools->addSeparator();
        tools->addAction(actions.at(i));
    }
}

QSize CompareLiveWindow::liveSize() const
{
    return videoWidget ? videoWidget->size() : QSize();
}

// Width and height are the stream's, not the widget's. A 1920 x 1080 stream gives a 960 x 540
// scene rectangle and a live view and placeholder of 480 x 270. A width of 2000 takes a fifth
// instead of a quarter, so 2000 x 1500 becomes 400 x 300.
void CompareLiveWindow::addVideoView(QWidget* widget, int width, int height)
{
    CV_TRACE() << "Video Size:" << width << "*" << height;
    videoWidget = widget;
    videoWidth = width;
    videoHeight = height;
    streamAspect = height > 0 ? double(width) / height : 0;
    scene->setSceneRect(width > 1600 ? QRectF(0, 0, width / 2, height / 2) : QRectF(0, 0, width / 4, height / 4));

    // The exact comparison holds for true 16:9 sizes such as 1920 x 1080 and 1280 x 720, because
    // both sides round the same quotient; 1366 x 768 misses it.
    const bool wide = streamAspect == 16.0 / 9.0;
    const QImage placeholder(wide ? QStringLiteral(":/Corvane/images/black_hd.jpg")
                                  : QStringLiteral(":/Corvane/images/black.jpg"));
    const QSize shown = width == 2000 ? QSize(width / 5, height / 5) : QSize(width / 4, height / 4);
    scene->addPixmap(QPixmap::fromImage(placeholder.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    shownImage = placeholder;
    videoSize = QSize(width, height);

    const double share = width == 2000 ? 0.2 : 0.25;
    widget->setFixedSize(int(width * share), int(height * share));
    if (auto* live = qobject_cast<QGraphicsView*>(widget))
        live->fitInView(live->sceneRect(), Qt::IgnoreAspectRatio);

    rebuildRow();
    pollTimer.start(350);
    sceneBuilt = true;
    update();
    // Once the resize event arrives, resizeEvent() replaces the scene and the sizes chosen above
    // with ones derived from the window.
    resize(800, 600);
}

// The old row is taken apart first, so that neither view sits in two layouts. Adding the row to
// the window's layout makes the live view a child of this window, which is why the destructor has
// to let it go.
void CompareLiveWindow::rebuildRow()
{
    releaseRow();
    row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (videoWidget)
        row->addWidget(videoWidget);
    row->addWidget(referenceView);
    layout->addLayout(row);
}

void CompareLiveWindow::releaseRow()
{
    // There is no row before the first rebuildRow() or after an earlier release, so both closing
    // paths can call this without a check.
    if (!row)
        return;
    if (videoWidget)
        row->removeWidget(videoWidget);
    row->removeWidget(referenceView);
    // removeItem() only hands the row back, so it is deleted here. Its widgets were taken out
    // before and live on.
    layout->removeItem(row);
    delete row;
    row = nullptr;
}

void CompareLiveWindow::setFilePath(const QString& path)
{
    CV_TRACE();
    filePath = path;
}

void CompareLiveWindow::changeImage()
{
    // The row is rebuilt only after a successful read; an unreadable file leaves the layout as it
    // was.
    if (!filePath.isEmpty() && newReferenceFromFile())
        rebuildRow();
}

void CompareLiveWindow::changeLabel(const QImage& image)
{
    if (image.isNull())
        return;
    newReference(image);
    rebuildRow();
}

QImage CompareLiveWindow::readPicture()
{
    return filePath.isEmpty() ? QImage() : OpenedPicture::read(this, filePath);
}

bool CompareLiveWindow::newReferenceFromFile()
{
    const QImage picture = readPicture();
    if (picture.isNull())
        return false;
    newReference(picture);
    return true;
}

void CompareLiveWindow::newReference(const QImage& picture)
{
    // The new scene comes first, because putImage() adds the picture to whatever scene it finds.
    newScene();
    putImage(picture);
    scene->dropFlag = false;
    sceneBuilt = true;
}

// With a 1920 x 1080 stream shown at 480 x 270, a 1280 x 720 picture has the same aspect and is
// kept in full for saving. A 1600 x 1200 one (1.33 against 1.78) brings the message and is
// stretched to 480 x 270, and that stretched copy is what saveWindow() writes.
void CompareLiveWindow::putImage(const QImage& picture)
{
    CV_TRACE();
    referenceImage = picture;
    const QSize live = liveSize();
    // A picture without height gets -1, which never equals the stream's aspect of 0 or more.
    const double pictureAspect = picture.height() > 0 ? double(picture.width()) / picture.height() : -1;
    CV_TRACE() << "VideoRatio" << (live.height() > 0 ? double(live.width()) / live.height() : 0)
               << " Image Ratio" << pictureAspect << " Aspect Ratio" << streamAspect;
    if (pictureAspect != streamAspect) {
        // Over this window, which stays on top: a box without parent would hide under it.
        Prompts::instance().information(this, QString(),
            tr("Reference image has different format than live image! \nThe reference image will be scaled. "));
        referenceImage = picture.scaled(live, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    CV_TRACE() << live.width() << "x" << live.height();
    shownImage = referenceImage.scaled(live, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scene->addPixmap(QPixmap::fromImage(shownImage));
    referenceView->setScene(scene);
    update();
}

// Runs on each timer tick. The signal goes out before the flag is read, so a directly connected
// listener can still call setFilePath() in time for itemDropped().
void CompareLiveWindow::checkFlag()
{
    emit itemDroppedSignal();
    if (scene && scene->dropFlag) {
        // Cleared before the drop is handled: a good read deletes this scene, and after a failed
        // one a flag left up would bring the same drop back at the next tick.
        scene->dropFlag = false;
        CV_TRACE() << "image scene1 drop flag true";
        itemDropped();
    }
}

bool CompareLiveWindow::pointerOverReference() const
{
    // This is where the pointer is at the time of the call, not where a drop took place.
    return referenceView->rect().contains(referenceView->mapFromGlobal(QCursor::pos()));
}

void CompareLiveWindow::itemDropped()
{
    if (!pointerOverReference())
        return;
    CV_TRACE() << "On view 1";
    // The dragged file itself; the strip's current item only for a drag that names none.
    if (!scene->droppedFile.isEmpty())
        filePath = scene->droppedFile;
    newReferenceFromFile();
}

void CompareLiveWindow::loadWindow()
{
    const QString name
        = Prompts::instance().getOpenFileName(this, tr("Open File"), lastPath, tr("Compare Live (*.cml)"));
    CV_TRACE() << name;
    if (name.isEmpty())
        return;
    // The path is kept even when the read fails, but the picture changes only on success. lastPath
    // stays, since only a save moves it.
    filePath = name;
    const QImage picture = readPicture();
    if (!picture.isNull())
        putImage(picture);
}

void CompareLiveWindow::saveWindow()
{
    // A file of nothing would be no Compare Live file, and its failure no fault of the disk.
    if (referenceImage.isNull()) {
        Prompts::instance().information(this, tr("Save File"), tr("There is no reference picture to save yet."));
        return;
    }
    QString name = Prompts::instance().getSaveFileName(this, tr("Save File"), lastPath, tr("Compare Live (*.cml)"));
    if (name.isEmpty())
        return;
    // The open dialog lists "*.cml" files only.
    if (!name.endsWith(QLatin1String(".cml"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".cml");
        // The file dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(name)
            && Prompts::instance().warning(this, tr("Save File"),
                   tr("\"%1\" already exists in the current directory. Do you want to overwrite it?")
                       .arg(QFileInfo(name).fileName()),
                   QMessageBox::Ok | QMessageBox::Cancel)
                != QMessageBox::Ok)
            return;
    }
    // The format is named because the suffix ".cml" does not tell it: the picture is written as
    // JPEG at quality 100.
    const WholeFileWriter::Saved saved = WholeFileWriter::saveImage(name, referenceImage, "jpg", 100);
    if (!saved) {
        Prompts::instance().warning(this, tr("Save File"), StorageProblem::notWritten(name, saved.problem));
        return;
    }
    // Reached only after a good write. This is the whole file name, so the next dialog starts at
    // this file, and through the settings also after a restart.
    lastPath = name;
    AppSettings().setValue(QLatin1String(PathKey), name);
}

void CompareLiveWindow::hideShowDestFolder()
{
    emit hideDestSignal();
}

// Does not close the window itself; the receiver of destroySignal does what follows. The live view
// is out of the layout by then, so its owner can take it back.
void CompareLiveWindow::closeWindow()
{
    CV_TRACE();
    pollTimer.stop();
    releaseRow();
    emit destroySignal();
}

void CompareLiveWindow::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE();
    if (event->key() == Qt::Key_Space)
        emit spaceSignal();
    else
        QWidget::keyPressEvent(event);
}

// Each view gets half the width less 20: a window 800 wide gives 390. The shown picture is scaled
// into 390 x the window's height, and the live view then follows the size that results.
void CompareLiveWindow::resizeEvent(QResizeEvent* event)
{
    CV_TRACE();
    QWidget::resizeEvent(event);
    const QSize half((width() - 20) / 2, height());
    if (sceneBuilt) {
        // A scene's own rectangle only grows. A fresh scene lets it shrink with the window, and
        // the live view's size is computed from that rectangle below.
        newScene();
        scene->addPixmap(QPixmap::fromImage(shownImage.scaled(half, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    if (videoWidget && videoSize.width() > 0 && videoSize.height() > 0) {
        const QRectF sceneRect = scene->sceneRect();
        const double widthFactor = sceneRect.width() / videoSize.width();
        const double heightFactor = sceneRect.height() / videoSize.height();
        videoWidget->setFixedSize(int(videoSize.width() * widthFactor), int(videoSize.height() * heightFactor));
        if (auto* live = qobject_cast<QGraphicsView*>(videoWidget)) {
            // The fitted area is 20 smaller each way than the live view's own scene, so the stream
            // appears slightly enlarged.
            const QRectF own = live->sceneRect();
            live->fitInView(QRectF(0, 0, own.width() - 20, own.height() - 20), Qt::IgnoreAspectRatio);
        }
    }
    update();
}

void CompareLiveWindow::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    event->accept();
    pollTimer.stop();
    releaseRow();
    emit destroySignal();
}

void CompareLiveWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // The source is null for a drag from another program, which therefore takes the last branch.
    QObject* source = event->source();
    if (source && (source == this || isAncestorOf(qobject_cast<QWidget*>(source)))) {
        Prompts::instance().information(this, QString(), QStringLiteral("Wrong source"));
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void CompareLiveWindow::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void CompareLiveWindow::dropEvent(QDropEvent* event)
{
    CV_TRACE();
    event->accept();
    if (pointerOverReference()) {
        const QString dropped = CompareScene::firstLocalFile(event->mimeData());
        // A drag that names no local file leaves the path set earlier in use.
        if (!dropped.isEmpty())
            filePath = dropped;
        newReferenceFromFile();
    }
    update();
}
