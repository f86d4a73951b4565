#pragma once
#include <QStringList>
#include <QtGlobal>

// Records the method-entry trace ("corvane.trace") and every Qt warning while it lives, so
// tests see which slots ran and that no connection failed.
class TraceRecorder
{
public:
    TraceRecorder();
    ~TraceRecorder();

    void clear();
    // The trace lines, each starting with the qualified method name.
    QStringList lines() const;
    // Entries of a method: lines that are its bare name ("MainWindow::snapFunc"), as every
    // method writes first.
    int count(const QString& method) const;
    // The qualified names of the MainWindow methods entered, in order.
    QStringList windowMethods() const;
    // Warnings about connections (a missing signal or slot, an incompatible type).
    QStringList connectWarnings() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous;
};
