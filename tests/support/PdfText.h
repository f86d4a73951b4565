#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What poppler's command-line tools read from a PDF: its pages, a page's text laid out, and
// every word with its page and box.
class PdfText
{
public:
    struct Word {
        int page;   // from 1
        double xMin;
        double yMin;
        double xMax;
        double yMax;
        QString text;
    };

    // The standard output of a tool, after it ended (at most a minute).
    static QString run(const QString& program, const QStringList& args);
    static int pageCount(const QString& pdf);
    static QString page(const QString& pdf, int page);
    static QList<Word> words(const QString& pdf);
};
