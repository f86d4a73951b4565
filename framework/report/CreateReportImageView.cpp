/*
 * Shows one picture, scaled to a box, in a graphics scene with a caption and flag line under it,
 * or a prompt when there is no picture. The addPixmap variants store the details they are given
 * and meet in fill, which rebuilds the scene and sizes the view. A click on a filled cell empties
 * it again and reports by signal which picture went. m_hasImage decides most answers: a filled
 * cell refuses another picture, and most getters give empty values without one. Middle-button
 * events, moves and wheel turns are handed on to the page.
 */
#include "framework/report/CreateReportImageView.h"

#include "framework/report/ReportEventForwarding.h"
#include "framework/ui/Trace.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>

CreateReportImageView::CreateReportImageView(int id, double zoom, int boxWidth, int boxHeight)
    : QGraphicsView(static_cast<QWidget*>(nullptr))
    , m_cellId(id)
    , m_cellZoom(zoom)
    , m_boxWidth(boxWidth)
    , m_boxHeight(boxHeight)
{
    // A flag number is an index into m_flagTexts, so the order of this list matters: 1 gives
    // "Follow Up", 4 gives "Followed Up" and 3 an empty text. The scene must exist before the view
    // is resized, because resizeEvent uses m_cellScene without a check.
    CV_TRACE() << id;
    m_originalStyleSheet = styleSheet();
    m_flagTexts << QStringLiteral(" ") << tr("Follow Up") << tr("Remove") << QString() << tr("Followed Up");
    newScene();
    m_captionText->setText(tr("Click on an image to insert into report"));
    setContentsMargins(0, 0, 0, 0);
    m_imageWidth = boxWidth;
    m_imageHeight = boxHeight;
    setFixedSize(int(zoom * m_boxWidth), int(zoom * m_boxHeight));
    setAlignment(Qt::AlignHCenter);
    // The content is fitted into the cell: a scroll bar would only cover its lower part.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CreateReportImageView::~CreateReportImageView()
{
    CV_TRACE();
    // setScene does not hand the scene over to the view, so it is deleted here.
    delete m_cellScene;
}

// Replaces the scene with one holding an empty caption and an empty flag line. The view is
// switched to the new scene before the old one is deleted, so it never shows a deleted scene.
// Pointers to the old items are invalid afterwards.
void CreateReportImageView::newScene()
{
    QGraphicsScene* old = m_cellScene;
    m_cellScene = new QGraphicsScene;
    m_captionText = new QGraphicsSimpleTextItem;
    m_flagItem = new QGraphicsSimpleTextItem;
    m_pixmapItem = nullptr;
    m_cellScene->addItem(m_captionText);
    m_cellScene->addItem(m_flagItem);
    setScene(m_cellScene);
    delete old;   // with its items
}

// A number outside the list gives an empty text rather than a failed index.
QString CreateReportImageView::flagTextOf(int flag) const
{
    return flag >= 0 && flag < m_flagTexts.size() ? m_flagTexts[flag] : QString();
}

bool CreateReportImageView::addPixmap(const QPixmap& pixmap, const QString& title, const QString& identifier, int flag)
{
    if (m_hasImage)
        return false;
    m_captionTitle = title;
    m_imageIdentifier = identifier;
    m_flagText = flagTextOf(flag);
    fill(pixmap, Way::Identified);
    return true;
}

bool CreateReportImageView::addPixmap(const QPixmap& pixmap, const QString& title, const QString& identifier, int flag,
    const QString& text)
{
    if (!addPixmap(pixmap, title, identifier, flag))
        return false;
    // Stored only once the picture is accepted, so a refused call leaves the results text of the
    // picture already shown.
    m_resultsText = text;
    return true;
}

bool CreateReportImageView::addPixmap(const QPixmap& pixmap, const QString& title)
{
    // A zero box width or an empty picture is refused here, before rescaleImage would have to fit
    // one into the other.
    if (m_hasImage || m_boxWidth == 0 || pixmap.width() == 0)
        return false;
    m_captionTitle = title;
    fill(pixmap, Way::Plain);
    return true;
}

bool CreateReportImageView::addPixmap(const QPixmap& pixmap, const QString& title, const QPoint& position,
    int viewNumber, int flag, const QString& letterText)
{
    CV_TRACE() << viewNumber << flag;
    if (m_hasImage)
        return false;
    m_markPosition = position;
    m_viewNumber = viewNumber;
    m_captionTitle = letterText + QStringLiteral(") ") + title;
    // An empty letter text gives a null character, not the '0' a new cell starts with.
    m_markLetter = letterText.isEmpty() ? QChar() : letterText.at(0);
    m_markLetterText = letterText;
    m_flagText = flagTextOf(flag);
    fill(pixmap, Way::Lettered);
    return true;
}

// Common end of the addPixmap variants, which must have set the title and flag text first.
// m_hasImage and the image size are set before rescaleImage, which would otherwise size the cell
// as an empty one.
void CreateReportImageView::fill(const QPixmap& pixmap, Way way)
{
    newScene();
    m_hasImage = true;
    m_pixmap = pixmap;
    m_pixmapItem = m_cellScene->addPixmap(pixmap);
    m_imageHeight = pixmap.height();
    m_imageWidth = pixmap.width();
    rescaleImage(m_cellZoom);

    QFont font(QStringLiteral("Calibri"));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    // The font grows with the picture because the whole scene is scaled down together. A 900 x 600
    // picture gets 600 / 15 + 1 = 41 points when plain and 900 / 30 + 1 = 31 points otherwise.
    font.setPointSize(way == Way::Plain ? pixmap.height() / 15 + 1 : pixmap.width() / 30 + 1);
    m_captionText->setFont(font);
    m_captionText->setText(m_captionTitle);
    m_captionText->setPos(0, pixmap.height());
    if (way != Way::Plain) {
        m_flagItem->setFont(font);
        m_flagItem->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
        m_flagItem->setPos(0, pixmap.height());
        // Both texts start at the same point below the picture; the leading line break puts the
        // flag on the line under the caption.
        m_flagItem->setText(QStringLiteral("\n") + m_flagText);
    }
    // The cell was fitted to the picture before the caption was under it: fitted again to
    // both, the caption shows whole, on screen and on the first page of the PDF.
    m_cellScene->setSceneRect(m_cellScene->itemsBoundingRect());
    fitInView(m_cellScene->sceneRect(), Qt::KeepAspectRatio);
}

bool CreateReportImageView::addTextFile(const QString& text)
{
    CV_TRACE() << text.size();
    m_resultsText = text;
    return true;
}

// Empties the cell and gives it back its full box size. The identifier, view number, letter and
// position are kept, since mouseReleaseEvent sends them after this call.
void CreateReportImageView::removeImage()
{
    CV_TRACE();
    if (!m_hasImage)
        return;
    newScene();
    m_captionText->setText(tr("Click on an image to insert into report"));
    m_hasImage = false;
    fitInView(m_captionText, Qt::KeepAspectRatio);
    m_imageHeight = int(m_boxHeight);
    m_imageWidth = int(m_boxWidth);
    rescaleImage(m_cellZoom);
}

// Sizes the view to the largest rectangle with the picture's proportions inside the box, then
// applies the zoom. In a 300 x 200 box a 600 x 600 picture gets 200 x 200 and a 900 x 300 picture
// 300 x 100; zoom 1.5 makes these 300 x 300 and 450 x 150. The content follows through
// resizeEvent.
void CreateReportImageView::rescaleImage(double zoom)
{
    CV_TRACE() << zoom;
    m_cellZoom = zoom;
    if (!m_hasImage) {
        setFixedSize(int(m_boxWidth * zoom), int(m_boxHeight * zoom));
        return;
    }
    int fittedWidth = int(m_boxWidth);
    int fittedHeight = int(m_boxHeight);
    if (m_imageWidth > 0 && m_imageHeight > 0 && m_boxWidth > 0) {
        if (double(m_imageHeight) / m_imageWidth > m_boxHeight / m_boxWidth) {
            fittedHeight = int(m_boxHeight);
            fittedWidth = int(m_imageWidth * m_boxHeight / m_imageHeight);
        } else {
            fittedWidth = int(m_boxWidth);
            fittedHeight = int(m_imageHeight * m_boxWidth / m_imageWidth);
        }
    }
    setFixedSize(int(fittedWidth * zoom), int(fittedHeight * zoom));
}

// The width is in unzoomed units; the zoom is applied in rescaleImage.
void CreateReportImageView::setMaxWidth(double width)
{
    CV_TRACE() << width;
    m_boxWidth = width;
    rescaleImage(m_cellZoom);
}

// Only an empty cell changes: its prompt is for the screen, while the caption of a picture belongs
// on the printed page.
void CreateReportImageView::preparePrint()
{
    CV_TRACE();
    if (!m_hasImage)
        m_captionText->setText(QStringLiteral(" "));
}

void CreateReportImageView::restorePrint()
{
    CV_TRACE();
    if (!m_hasImage)
        m_captionText->setText(tr("Click on an image to insert into report"));
}

void CreateReportImageView::restoreStyleSheet()
{
    CV_TRACE();
    setStyleSheet(m_originalStyleSheet);
}

bool CreateReportImageView::isImage() const
{
    return m_hasImage;
}

QPixmap CreateReportImageView::getImage() const
{
    return m_hasImage ? m_pixmap : QPixmap();
}

QString CreateReportImageView::getTitle() const
{
    return m_hasImage ? m_captionTitle : QString();
}

QString CreateReportImageView::getTextFile() const
{
    return m_hasImage ? m_resultsText : QString();
}

// The line break is added even when the flag text is empty, so a caption built from it ends its
// line.
QString CreateReportImageView::getFlag() const
{
    return m_hasImage ? m_flagText + QLatin1Char('\n') : QString();
}

QChar CreateReportImageView::getChar() const
{
    return m_markLetter;
}

QPoint CreateReportImageView::getPos() const
{
    return m_markPosition;
}

QString CreateReportImageView::getPrefix() const
{
    return m_hasImage ? m_markLetterText : QString();
}

void CreateReportImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        reportevents::forwardMouse(this, viewport(), event);
    QGraphicsView::mousePressEvent(event);
    event->accept();   // already handed to the page; no second copy through propagation
}

void CreateReportImageView::mouseMoveEvent(QMouseEvent* event)
{
    reportevents::forwardMouse(this, viewport(), event);
    QGraphicsView::mouseMoveEvent(event);
    event->accept();
}

// The middle button belongs to the page and leaves the picture alone; a release of another button
// takes the picture out. The cell is already empty when the signal goes out. A picture with an
// identifier is reported by it, another by view number, letter and position.
void CreateReportImageView::mouseReleaseEvent(QMouseEvent* event)
{
    CV_TRACE();
    if (event->button() == Qt::MiddleButton) {
        reportevents::forwardMouse(this, viewport(), event);
        return;
    }
    if (m_hasImage) {
        removeImage();
        if (m_imageIdentifier.isEmpty()) {
            CV_TRACE() << "Follow image was clicked, imagedId: " << m_viewNumber << ", currentPos: "
                       << m_markPosition;
            emit mouseReleased(m_viewNumber, m_markLetterText, m_markPosition);
        } else {
            emit mouseReleased(m_imageIdentifier);
        }
        m_markPosition = QPoint(0, 0);
    }
    QGraphicsView::mouseReleaseEvent(event);
    event->accept();
}

void CreateReportImageView::wheelEvent(QWheelEvent* event)
{
    // The cell never scrolls; the page zooms.
    reportevents::forwardWheel(this, viewport(), event);
    event->accept();
}

void CreateReportImageView::resizeEvent(QResizeEvent* event)
{
    CV_TRACE() << m_cellId;
    // Before a picture is set the scene has no fixed rectangle, so this one is the area its items
    // have taken up so far.
    fitInView(m_cellScene->sceneRect(), Qt::KeepAspectRatio);
    QGraphicsView::resizeEvent(event);
}
