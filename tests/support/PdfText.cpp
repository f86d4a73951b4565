/*
 * Runs poppler's tools and parses what they print. run() reports no failure: a tool that cannot
 * start gives empty output, which the callers turn into 0 pages, an empty text or an empty list.
 */
#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>

QString PdfText::run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfText::pageCount(const QString& pdf)
{
    const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    return re.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString PdfText::page(const QString& pdf, int page)
{
    return run(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-")});
}

QList<PdfText::Word> PdfText::words(const QString& pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> out;
    int page = 0;
    // One pattern matches both page starts and words, so matches arrive in document order and a
    // word belongs to the page start last seen.
    const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        // The text is stored as the tool wrote it, with character entities still encoded.
        out.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}
