/*
 * Shows one picture slot as a small icon with a count badge, and fills it from a stored picture or
 * a dropped file. Each change of picture goes through showPicture, which builds a new scene with a
 * new badge, so the count has to be set after it. pictureName and hasPicture hold the slot's
 * state: an empty name makes the next drop a new one, and without a picture presses are ignored. A
 * drop reads the file name through the shared selectedFileName pointer, so that string must
 * outlive the view.
 */
#include "modules/dermatoscopy/window/DermoIconView.h"

#include <QDropEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QWheelEvent>

#include "framework/files/PictureReader.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/resources/DermoResources.h"

namespace {
const QString kPlaceholder = QStringLiteral(":/Corvane/images/dermatoscopy/Drop image2.png");
// The name of a slot filled from the examination's stored views.
const QString kStoredView = QStringLiteral("ALREADY HAVE");
}

DermoIconView::DermoIconView(QWidget* parent, QString folder, QString* selectedFileName, int index)
    : QGraphicsView(parent)
    , selectedFileName(selectedFileName)
    , folder(std::move(folder))
    , index(index)
{
    // The placeholder is a compiled-in picture, so registration must come before showPlaceholder.
    initDermatoscopyResources();
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAcceptDrops(true);
    setFixedSize(65, index < 2 ? 95 : 65);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showPlaceholder();
    hide();
}

DermoIconView::~DermoIconView()
{
    delete slotScene;
}

void DermoIconView::showPicture(const QPixmap& picture, Qt::AspectRatioMode aspect, Qt::TransformationMode mode)
{
    auto* scene = new QGraphicsScene;
    scene->addPixmap(picture.isNull() ? picture : picture.scaled(size(), aspect, mode));
    // The count sits on a light plate with a dark rim: readable on dark and light pictures.
    badgePlate = scene->addRect(QRectF(), QPen(QColor(0, 0, 0, 170), 1), QColor(255, 255, 255, 215));
    // Hidden until setNumberOfImages gives it a size, so the placeholder shows no plate. Being
    // added before the badge, it is painted beneath the text.
    badgePlate->hide();
    badge = scene->addSimpleText(QString());
    // The view moves to the new scene before the old one is deleted. The old badge and plate go
    // with that scene, and both pointers already refer to the new items.
    setScene(scene);
    delete slotScene;
    slotScene = scene;
}

void DermoIconView::showPlaceholder()
{
    showPicture(QPixmap(kPlaceholder), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    pictureName.clear();
    hasPicture = false;
}

void DermoIconView::clear()
{
    showPlaceholder();
    hide();
}

void DermoIconView::setPixmap(const QPixmap& picture)
{
    CV_TRACE() << index << picture.size();
    showPicture(picture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pictureName = kStoredView;
    hasPicture = true;
    setNumberOfImages(0);
}

void DermoIconView::setNumberOfImages(int count)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    badge->setFont(font);
    badge->setText(QStringLiteral(" ") + QString::number(count));
    const QRectF text = badge->mapRectToScene(badge->boundingRect());
    // The plate ends up 2 units wider than the text: a text from 0 to 12 gets a plate from 0.5 to
    // 14.5.
    badgePlate->setRect(text.adjusted(0.5, 0.5, 2.5, 0.5));
    badgePlate->show();
}

QString DermoIconView::getBadgeText() const
{
    return badge->text();
}

bool DermoIconView::isDroppableName(const QString& name)
{
    static const char* const marks[] = {".jpg", ".JPG", ".tiff", ".TIFF", ".bmp", ".BMP"};
    for (const char* mark : marks) {
        if (name.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

void DermoIconView::mousePressEvent(QMouseEvent* event)
{
    if (!hasPicture)
        return;
    // Slots 0 and 1 have no right-click signal of their own; there a right press counts as an
    // ordinary click.
    if (event->button() == Qt::RightButton && index >= 2) {
        emit rightClickIconView(QPointF(event->globalPos()), index);
        return;
    }
    emit imageIconClicked(index);
}

void DermoIconView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted whatever is dragged, since the file name is only checked in dropEvent.
    event->acceptProposedAction();
}

void DermoIconView::dragMoveEvent(QDragMoveEvent* event)
{
    // The grey foreground covers the slot while a drag is over it; both leaving and dropping must
    // take it off again.
    setForegroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    event->accept();
}

void DermoIconView::dragLeaveEvent(QDragLeaveEvent*)
{
    setForegroundBrush(Qt::NoBrush);
}

void DermoIconView::dropEvent(QDropEvent* event)
{
    setForegroundBrush(Qt::NoBrush);
    const QString name = *selectedFileName;
    // An empty name fails this test too, so a drop with no file selected changes nothing.
    if (!isDroppableName(name))
        return;
    const QPixmap picture = QPixmap::fromImage(PictureReader::read(folder + name));
    if (picture.isNull()) {
        CV_TRACE() << index << "unreadable drop";
        Prompts::instance().warning(this, tr("Warning!"), tr("The picture could not be read."));
        return;
    }
    event->acceptProposedAction();
    showPicture(picture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Must be read before the name is replaced. A slot filled by setPixmap carries the stored-view
    // name, so a drop onto it is not new.
    const bool isNew = pictureName.isEmpty();
    pictureName = name;
    hasPicture = true;
    CV_TRACE() << index << isNew;
    // Before the signal: a slot the module shows again as stored keeps its own count.
    setNumberOfImages(0);
    emit imageDroped(isNew, index);
}

void DermoIconView::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
