/*
 * Puts a font chooser and a colour chooser into one dialog, with the chosen pair held apart from
 * what the choosers show. The constructor and initFont set both the pair and the choosers.
 * okReleased copies the choosers into the pair before it accepts; cancelReleased only rejects. The
 * caller takes the pair with getFont.
 */
#include "app/fonts/CustomizeFont.h"

#include "framework/settings/CustomizeColorDialog.h"
#include "framework/settings/CustomizeFontDialog.h"
#include "framework/ui/Trace.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CustomizeFont::CustomizeFont(const QFont& font, const QColor& colour)
    : QDialog(nullptr)
    , fontDialog(new CustomizeFontDialog)
    , colorDialog(new CustomizeColorDialog)
    , chooserRow(new QHBoxLayout)
    , buttonRow(new QHBoxLayout)
    , mainColumn(new QVBoxLayout)
    , okButton(new QPushButton(tr("OK")))
    , cancelButton(new QPushButton(tr("Cancel")))
    , spacer(new QWidget)
    , chosenFont(font)
    , chosenColour(colour)
{
    connect(fontDialog, &QFontDialog::fontSelected, this, &CustomizeFont::fontSelected);
    // The font chooser's own signals end the dialog through the same slots as the two buttons, so
    // either way of accepting stores font and colour alike.
    connect(fontDialog, &CustomizeFontDialog::okParent, this, &CustomizeFont::okReleased);
    connect(fontDialog, &CustomizeFontDialog::closeParent, this, &CustomizeFont::cancelReleased);
    fontDialog->setCurrentFont(font);
    colorDialog->setCurrentColor(colour);

    chooserRow->setContentsMargins(0, 0, 0, 0);
    chooserRow->setAlignment(Qt::AlignTop);
    chooserRow->addWidget(fontDialog);
    chooserRow->addWidget(colorDialog);
    // The empty widget takes up the spare width and so pushes both buttons to the end of the row.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setAlignment(Qt::AlignTop);
    buttonRow->addWidget(spacer);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    connect(okButton, &QPushButton::released, this, &CustomizeFont::okReleased);
    connect(cancelButton, &QPushButton::released, this, &CustomizeFont::cancelReleased);

    mainColumn->addLayout(chooserRow);
    mainColumn->addLayout(buttonRow);
    setLayout(mainColumn);
    setGeometry(200, 200, 50, 50);
}

CustomizeFont::~CustomizeFont()
{
    // A deleted child takes itself off its parent's list, so the base destructor does not delete
    // the choosers a second time.
    delete fontDialog;
    delete colorDialog;
}

void CustomizeFont::okReleased()
{
    CV_TRACE() << fontDialog->currentFont().family();
    // Read from the choosers here, since colour changes are not connected to this dialog.
    chosenColour = colorDialog->currentColor();
    chosenFont = fontDialog->currentFont();
    accept();
}

void CustomizeFont::cancelReleased()
{
    reject();
}

// Sets the stored pair too, not only the choosers: otherwise getFont after a cancelled run would
// give the pair from before this call.
void CustomizeFont::initFont(const QFont& font, const QColor& colour)
{
    chosenFont = font;
    chosenColour = colour;
    fontDialog->setCurrentFont(font);
    colorDialog->setCurrentColor(colour);
}

void CustomizeFont::getFont(QFont& font, QColor& colour)
{
    font = chosenFont;
    colour = chosenColour;
}

void CustomizeFont::fontSelected(const QFont& font)
{
    chosenFont = font;
}

void CustomizeFont::colorSelected(const QColor& colour)
{
    chosenColour = colour;
}

void CustomizeFont::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hides itself once accepted or rejected, and showing the parent does not bring back
    // a child hidden explicitly; so both are shown at each run.
    fontDialog->show();
    colorDialog->show();
}

// Keys that reach this dialog end here: without the base class, Escape does not reject and Enter
// presses no default button.
void CustomizeFont::keyPressEvent(QKeyEvent*)
{
    CV_TRACE();
}
