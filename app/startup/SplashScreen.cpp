/*
 * Shows the picture on construction and repeats the header before each message, since a new
 * message replaces the whole text.
 */
#include "app/startup/SplashScreen.h"

#include <QBitmap>
#include <QPixmap>

SplashScreen::SplashScreen()
    : m_splash(QPixmap(QStringLiteral(":/Corvane/images/Loadingnew.png")))
{
    m_splash.setMask(m_splash.pixmap().mask());
    m_splash.show();
}

QString SplashScreen::header()
{
    return QString(7, QLatin1Char('\n')) + QStringLiteral("Corvane") + QStringLiteral("\n\n")
        + QStringLiteral("Version " CORVANE_VERSION) + QStringLiteral("\n ") + QString(10, QLatin1Char('\n'));
}

void SplashScreen::showMessage(const QString& message)
{
    m_splash.showMessage(header() + message, Qt::AlignLeft, Qt::black);
}

void SplashScreen::finish(QWidget* window)
{
    m_splash.finish(window);
}
