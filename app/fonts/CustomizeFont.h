#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

class CustomizeColorDialog;
class CustomizeFontDialog;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The text font and colour of annotations, chosen side by side with one pair of OK and
// Cancel buttons. Owns both embedded choosers. A rejected run keeps font and colour; what
// the user moved in the choosers stays there for the next run.
class CustomizeFont : public QDialog
{
    Q_OBJECT
public:
    CustomizeFont(const QFont& font, const QColor& colour);
    ~CustomizeFont() override;

    CustomizeFontDialog* fontChooser() const { return fontDialog; }
    CustomizeColorDialog* colourChooser() const { return colorDialog; }
    QPushButton* okControl() const { return okButton; }
    QPushButton* cancelControl() const { return cancelButton; }

public slots:
    void okReleased();
    void cancelReleased();
    void initFont(const QFont& font, const QColor& colour);
    void getFont(QFont& font, QColor& colour);
    void fontSelected(const QFont& font);
    void colorSelected(const QColor& colour);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CustomizeFontDialog* fontDialog;
    CustomizeColorDialog* colorDialog;
    QHBoxLayout* chooserRow;
    QHBoxLayout* buttonRow;
    QVBoxLayout* mainColumn;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QWidget* spacer;
    QFont chosenFont;
    QColor chosenColour;
};
