#pragma once
#include <QLabel>

// A one-line label for texts that come from outside the program (case data, file names,
// user-defined titles) or that may outgrow their place: it shows its text as plain text,
// never as markup, and cuts it with "…" where it does not fit, the whole text then in its
// tool tip. It may shrink below its text's width, so a long text never widens its window.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    // The text as it is drawn at the present width; equal to text() when it fits.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
