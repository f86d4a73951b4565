/*
 * Declares the view behind one picture slot of a report, with a box size in unzoomed units and a
 * zoom applied on top. Callers fill it through one of the addPixmap forms, which return false
 * while a picture is shown, and learn through mouseReleased that a click took the picture out. For
 * printing, preparePrint and restorePrint go in pairs around the output.
 */
#pragma once
#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

class QGraphicsPixmapItem;
class QGraphicsSimpleTextItem;

// One image cell of a report page: empty (a placeholder) or holding one picture with its
// caption. The view owns its scene and replaces it whenever the content changes.
class CreateReportImageView : public QGraphicsView
{
    Q_OBJECT
public:
    CreateReportImageView(int id, double zoom, int boxWidth, int boxHeight);
    ~CreateReportImageView() override;

    // Identified (capillaroscopy), with the picture's results text as well.
    bool addPixmap(const QPixmap& pixmap, const QString& title, const QString& identifier, int flag);
    bool addPixmap(const QPixmap& pixmap, const QString& title, const QString& identifier, int flag,
        const QString& text);
    // Plain (industrial, XYZ).
    bool addPixmap(const QPixmap& pixmap, const QString& title);
    // Lettered (body map).
    bool addPixmap(const QPixmap& pixmap, const QString& title, const QPoint& position, int viewNumber, int flag,
        const QString& letterText);
    // Kept even without a picture, but getTextFile returns it only while one is shown.
    bool addTextFile(const QString& text);
    void removeImage();
    void rescaleImage(double zoom);
    void setMaxWidth(double width);
    void preparePrint();
    void restorePrint();
    void restoreStyleSheet();

    bool isImage() const;
    QPixmap getImage() const;
    QString getTitle() const;
    QString getTextFile() const;
    QString getFlag() const;
    QChar getChar() const;
    QPoint getPos() const;
    QString getPrefix() const;

    // Valid only until the content changes: filling or emptying the cell deletes this item and the
    // flag line with the old scene.
    QGraphicsSimpleTextItem* captionItem() const { return m_captionText; }
    QGraphicsSimpleTextItem* flagLineItem() const { return m_flagItem; }

signals:
    // Sent for a picture without an identifier; the other form is sent when there is one.
    void mouseReleased(int viewNumber, QString letterText, QPoint position);
    void mouseReleased(QString identifier);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Plain leaves the flag line empty and takes its font size from the picture's height; the
    // other two use the width.
    enum class Way { Identified, Plain, Lettered };
    void fill(const QPixmap& pixmap, Way way);
    void newScene();
    QString flagTextOf(int flag) const;

    QString m_originalStyleSheet;
    QPoint m_markPosition;
    QChar m_markLetter = QLatin1Char('0');
    int m_viewNumber = 0;
    bool m_hasImage = false;
    int m_cellId;
    QGraphicsScene* m_cellScene = nullptr;
    QGraphicsSimpleTextItem* m_captionText = nullptr;
    QGraphicsSimpleTextItem* m_flagItem = nullptr;
    QStringList m_flagTexts;
    // In pixels of the picture; after removeImage, the box size.
    int m_imageHeight = 0;
    int m_imageWidth = 0;
    double m_cellZoom;
    QGraphicsPixmapItem* m_pixmapItem = nullptr;
    QPixmap m_pixmap;
    QString m_resultsText;
    QString m_captionTitle;
    QString m_flagText;
    QString m_markLetterText;
    QString m_imageIdentifier;
    // Unzoomed. Kept as double so that the proportions in rescaleImage are not cut to whole
    // numbers.
    double m_boxWidth;
    double m_boxHeight;
};
