#include "app/mainwindow/MainWindow.h"

#include "app/fonts/CustomizeFont.h"
#include "app/files/FileNames.h"
#include "app/fonts/FontIcon.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/module/ModuleBase.h"
#include "framework/ui/DesktopOpener.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"

#include "ui_aboutForm.h"
#include "ui_mainwindow.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// A reserved placeholder address: the about box names no real site.
const char* const ProductLink = "https://corvane.example.org/";
}

CustomizeFont* MainWindow::fontWindow()
{
    // Made when first needed, from the font and colour in force (only this window changes
    // them): the first window does not need it.
    if (!fontDialog) {
        fontDialog = new CustomizeFont(measureData.textFont, measureData.textBrush.color());
        fontDialog->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    }
    return fontDialog;
}

void MainWindow::openColorDialogFont()
{
    CV_TRACE();
    if (Prompts::instance().execDialog(fontWindow()) != QDialog::Accepted)
        return;
    CV_TRACE() << "Accepted!";
    QFont font;
    QColor colour;
    fontDialog->getFont(font, colour);
    measureData.textFont = font;
    measureData.textBrush = QBrush(colour, Qt::SolidPattern);
    currentScene->setItemsTextBrush(QBrush(colour, Qt::SolidPattern));
    currentScene->setItemsFont(font);
    changeColorOfFontIcon(colour);
    ui->actionFontSize->setText(QString::number(font.pointSize()) + QStringLiteral("Pts"));
}

void MainWindow::changeColorOfFontIcon(QColor colour)
{
    CV_TRACE();
    ui->actionFontColor->setIcon(FontIcon::withColourBar(colour));
}

void MainWindow::openColorDialogItem()
{
    CV_TRACE();
    // Made at the first opening: the first window does not need it.
    if (!itemColorDialog) {
        itemColorDialog = new QColorDialog;
        itemColorDialog->setWindowIcon(windowIcon());
        connect(itemColorDialog, &QColorDialog::colorSelected, this, &MainWindow::changeColorOfItem);
    }
    itemColorDialog->show();
}

void MainWindow::changeColorOfItem(QColor colour)
{
    CV_TRACE();
    measureData.itemColor = colour;
    currentScene->setItemsColor(colour);
}

void MainWindow::aboutFunc()
{
    CV_TRACE();
    // The form is built once: a second call shows the same window again.
    if (aboutWindow->objectName() != QLatin1String("aboutForm")) {
        const QPixmap picture(QStringLiteral(":/Corvane/images/logo.png"));
        aboutWindow->setWindowIcon(windowIcon());
        aboutForm->setupUi(aboutWindow);
        aboutForm->picLabel->setPixmap(picture);
        aboutWindow->setWindowTitle(tr("About Corvane"));
        aboutForm->linkLabel->setTextFormat(Qt::RichText);
        aboutForm->linkLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(ProductLink)));
        aboutForm->aboutLabel->setText(QStringLiteral("Corvane\nVersion " CORVANE_VERSION));
        connect(aboutForm->linkLabel, &QLabel::linkActivated, this, &MainWindow::browseToWeb);
        // A window of its own, which the window manager would put in a corner: it opens
        // over the middle of the main window.
        aboutWindow->adjustSize();
        aboutWindow->move(geometry().center() - aboutWindow->rect().center());
    }
    aboutWindow->show();
    aboutWindow->raise();
}

void MainWindow::helpFunc()
{
    CV_TRACE();
    QString name = QStringLiteral("CorvaneHelp.chm");
    if (databaseWindowShown())
        name = module->getHelpFileName();
    // Only the program's own folder: a file of that name elsewhere is never opened.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (!FileNames::isSingleName(name) || !QFileInfo(path).isFile()) {
        Prompts::instance().information(this, QString(), tr("The help file \"%1\" was not found.").arg(name));
        return;
    }
    DesktopOpener::instance().openUrl(DesktopOpener::urlOfFile(path));
}

void MainWindow::browseToWeb(QString link)
{
    CV_TRACE();
    DesktopOpener::instance().openUrl(QUrl(link, QUrl::TolerantMode));
}
