#pragma once
#include "framework/database/StorageProblem.h"
#include "framework/files/WholeFileWriter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <memory>

class QPrinter;

// Every PDF the program writes goes through here, whole or not at all: the pages stream
// into a temporary file beside the target (WholeFileWriter), which takes the target's
// place only once painting ended and every byte reached the disk. An earlier file of that
// name stays as it was on any failure. The PDF engine looks at no write's result, so each
// of its writes is checked on the way to the file.
class PdfFile
{
    Q_DECLARE_TR_FUNCTIONS(PdfFile)
public:
    explicit PdfFile(const QString& path);
    // The file a printer was told to write, its pages laid out as the printer's.
    explicit PdfFile(const QPrinter& printer);
    ~PdfFile();

    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // True when the printer would itself write a PDF file (Print to File), which a failed
    // write would leave cut; false for a preview and for paper.
    static bool isWrittenBy(const QPrinter& printer);

    // Page size, margins and resolution are set on the writer before begin(). It paints as
    // a printer does.
    QPdfWriter& writer() { return *m_writer; }
    // Draws on the document's pages between begin() and finish().
    QPainter& painter() { return m_painter; }
    // False when the file cannot be made.
    bool begin();
    // Ends painting and puts the file in place; false when anything failed.
    bool finish();
    // After a failure: the file and the cause in plain words.
    QString failureText() const;

private:
    QString m_path;
    bool m_replacing;
    StorageProblem::Kind m_problem = StorageProblem::Kind::Unknown;
    // In this order: the painter ends before the writer goes, the writer before its output,
    // the output before the file.
    WholeFileWriter m_file;
    std::unique_ptr<QIODevice> m_output;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
};
