/*
 * Holds one picture slot that shows either a prompt or a chosen picture at the page's zoom. A left
 * click asks for a file, and a readable one becomes the content; another button brings the prompt
 * back. Both paths set the content size first and then call setScale(), which works out the
 * widget's size from content, slot and zoom.
 */
#include "framework/report/ClickableLabel.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>

#include "framework/files/PictureReader.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

ClickableLabel::ClickableLabel(double zoom, int width, int height)
    : QLabel(nullptr)
    , m_contentWidth(unsigned(qMax(0, width)))
    , m_contentHeight(unsigned(qMax(0, height)))
    , m_slotWidth(unsigned(qMax(0, width)))
    , m_slotHeight(unsigned(qMax(0, height)))
{
    CV_TRACE();
    setStyleSheet(QStringLiteral("QLabel { background-color : white; }"));
    setScaledContents(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Longer translations go on two lines within the slot.
    setWordWrap(true);
    setText(tr("Click here to insert an image"));
    setScale(zoom);
}

ClickableLabel::~ClickableLabel()
{
    CV_TRACE();
}

void ClickableLabel::setScale(double zoom)
{
    m_zoom = zoom;
    unsigned width = m_slotWidth;
    unsigned height = m_slotHeight;
    // An empty slot or picture has no aspect ratio to keep.
    if (m_contentWidth > 0 && m_contentHeight > 0 && m_slotWidth > 0 && m_slotHeight > 0) {
        // The tighter side decides: a 400 x 100 picture in a 200 x 100 slot has ratio 0.25 against
        // 0.5, so it gets the full width 200 and height 50, which zoom 2 turns into 400 x 100.
        if (double(m_contentHeight) / m_contentWidth > double(m_slotHeight) / m_slotWidth) {
            height = m_slotHeight;
            width = m_contentWidth * m_slotHeight / m_contentHeight;
        } else {
            width = m_slotWidth;
            height = m_contentHeight * m_slotWidth / m_contentWidth;
        }
    }
    setFixedSize(int(width * zoom), int(height * zoom));
}

void ClickableLabel::setImage(QImage image)
{
    CV_TRACE();
    // A null image leaves the slot as it was, picture or prompt.
    if (image.isNull())
        return;
    m_contentWidth = unsigned(image.width());
    m_contentHeight = unsigned(image.height());
    setScale(m_zoom);
    setPixmap(QPixmap::fromImage(image));
    m_hasImage = true;
}

void ClickableLabel::clearImage()
{
    CV_TRACE();
    if (!m_hasImage)
        return;
    clear();
    // With the slot's own size as content, setScale() gives the whole box again instead of the
    // last picture's shape.
    m_contentWidth = m_slotWidth;
    m_contentHeight = m_slotHeight;
    setScale(m_zoom);
    setText(tr("Click here to insert an image"));
    m_hasImage = false;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        chooseImage();
    else
        clearImage();
    QLabel::mousePressEvent(event);
}

void ClickableLabel::chooseImage()
{
    CV_TRACE();
    const QString file = Prompts::instance().getOpenFileName(this, tr("Open Image"), Common::getFolderLocation(),
        tr("Images") + QStringLiteral(" (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
    if (file.isEmpty())
        return;
    const QImage image = PictureReader::read(file);
    if (!image.isNull())
        setImage(image);
    // Remembered even if the picture could not be read, since the user did pick a file there.
    Common::setFolderLocation(QFileInfo(file).absolutePath());
}
