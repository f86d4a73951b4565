#include "framework/report/PdfFile.h"

#include "framework/ui/Trace.h"

#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>

namespace {
// Hands each of the engine's writes to the file, which remembers a short one: a plain
// QSaveFile takes a write that the disk cut short for a whole one.
class CheckedOutput : public QIODevice
{
public:
    explicit CheckedOutput(WholeFileWriter& file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        return m_file.write(QByteArray::fromRawData(data, int(length))) ? length : -1;
    }

private:
    WholeFileWriter& m_file;
};

// Qt draws for paper when the device is a printer: a widget through a picture of itself
// at the page's resolution, so the reports' pictures print at that resolution, not at
// their camera size.
class PaperPdfWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    int devType() const override { return QInternal::Printer; }
};
}

PdfFile::PdfFile(const QString& path)
    : m_path(path)
    , m_replacing(QFileInfo::exists(path))
    , m_file(path)
    , m_output(std::make_unique<CheckedOutput>(m_file))
    , m_writer(std::make_unique<PaperPdfWriter>(m_output.get()))
{
}

PdfFile::PdfFile(const QPrinter& printer)
    : PdfFile(printer.outputFileName())
{
    m_writer->setPageLayout(printer.pageLayout());
    m_writer->setResolution(printer.resolution());
    m_writer->setTitle(printer.docName());
    m_writer->setCreator(printer.creator());
}

PdfFile::~PdfFile() = default;

bool PdfFile::isWrittenBy(const QPrinter& printer)
{
    // A preview paints on an engine of its own, whatever file the printer names.
    const QPaintEngine* engine = printer.paintEngine();
    return !printer.outputFileName().isEmpty() && engine && engine->type() == QPaintEngine::Pdf;
}

bool PdfFile::begin()
{
    if (!m_file.open()) {
        m_problem = StorageProblem::ofDisk(m_path);
        return false;
    }
    return m_painter.begin(m_writer.get());
}

bool PdfFile::finish()
{
    if (!m_painter.isActive() || !m_painter.end()) {
        CV_TRACE() << "painting failed";
        return false;
    }
    // Judged while the temporary file still takes its room: a failed commit removes it.
    const StorageProblem::Kind disk = StorageProblem::ofDisk(m_path);
    if (m_file.commit())
        return true;
    m_problem = disk;
    return false;
}

QString PdfFile::failureText() const
{
    QString text = tr("The PDF file \"%1\" was not saved. %2")
                       .arg(QDir::toNativeSeparators(m_path), StorageProblem::sentence(m_problem));
    if (m_replacing)
        text += QStringLiteral("\n\n") + tr("The earlier file of that name was left as it is.");
    return text;
}
