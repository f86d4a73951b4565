#pragma once
#include <QLabel>

// A one-line label for texts that come from outside the program (case data, file names,
// user-defined titles) or that may outgrow their place: it shows its text as plain text,
// never as markup, and cuts it with "…" where it does not fit, the whole text then in its
// tool tip. It may shrink below its text's width, so a long text never widens its window
// (a captioned value excepted, see setCaptionedText).
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    // A caption and the value it introduces ("Digital Zoom: ", "100%"), shown as one text.
    // Where both do not fit the caption is cut first, keeping its closing ": ", and the
    // label asks for the value's width, so a value of up to ValueChars characters stays
    // whole. A later setText() makes it a plain text again.
    void setCaptionedText(const QString& caption, const QString& value);
    static constexpr int ValueChars = 24;

    // The text as it is drawn at the present width; equal to text() when it fits.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isCaptioned() const;
    QString captionedText(int width) const;

    QString m_caption;
    QString m_value;
};
