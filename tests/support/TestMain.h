#pragma once
#include <QApplication>
#include <QtTest>

// Like QTEST_MAIN, but headless and with tracing off even when run by hand.
#define CORVANE_TEST_MAIN(TestObject)                                               \
    int main(int argc, char** argv)                                                 \
    {                                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                \
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))                        \
            qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");                   \
        QApplication app(argc, argv);                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                    \
        TestObject tc;                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&tc, argc, argv);                                       \
    }
