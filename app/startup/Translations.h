#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface language's two translation files: the program's, from the "translations"
// folder beside the program, and Qt's own, from the Qt installation. Never from the
// working folder, where a planted file would rewrite every prompt.
class Translations
{
public:
    // Base name of the program's file for a language index; empty for English (0) and
    // for any index outside 1 to 8.
    static QString programBaseName(int index);
    // Qt's base names to try in order ("qt_zh" has Debian's "qt_zh_CN" behind it).
    static QStringList qtBaseNames(int index);

    static QString programFolder();
    static QString qtFolder();

    // Loads and installs both files for the index; a missing file is skipped silently.
    // Answers how many translators were installed.
    int install(int index);

    // The files actually loaded, empty when none.
    QString programFile() const { return m_programFile; }
    QString qtFile() const { return m_qtFile; }

private:
    static QString firstExisting(const QString& folder, const QStringList& baseNames);

    QTranslator m_program;
    QTranslator m_qt;
    QString m_programFile;
    QString m_qtFile;
};
