#pragma once
#include "app/startup/SplashSink.h"

#include <QSplashScreen>

// The start-up picture, masked by its transparency, with the product header and the
// progress message on its 21st line.
class SplashScreen : public SplashSink
{
public:
    SplashScreen();

    // Seven empty lines, product, empty line, version, a line holding one blank and nine
    // more empty lines: what follows stands on line 21.
    static QString header();

    void showMessage(const QString& message) override;
    void finish(QWidget* window) override;

private:
    QSplashScreen m_splash;
};
