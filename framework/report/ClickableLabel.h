#pragma once
#include <QImage>
#include <QLabel>

// The free image slot of a report page: white with "Click here to insert an image" until
// the user picks a picture with a left click; any other button clears it. The picture
// is fitted into the slot box keeping its aspect ratio, times the page zoom.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    // width x height: the slot box in page units.
    ClickableLabel(double zoom, int width, int height);
    ~ClickableLabel() override;

    void setScale(double zoom);
    void setImage(QImage image);
    void clearImage();
    bool hasImage() const { return m_hasImage; }

public slots:
    void chooseImage();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    double m_zoom = 1.0;
    bool m_hasImage = false;
    unsigned m_contentWidth;
    unsigned m_contentHeight;
    unsigned m_slotWidth;
    unsigned m_slotHeight;
};
