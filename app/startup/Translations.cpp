#include "app/startup/Translations.h"

#include <QFileInfo>
#include <QLibraryInfo>

namespace {
struct LanguageFiles {
    const char* program;
    const char* qt;
};
// By language index; 0 is English, with no translation.
const LanguageFiles Table[] = {
    { nullptr, nullptr },
    { "corvane_sp", "qt_es" },
    { "corvane_fr", "qt_fr" },
    { "corvane_de", "qt_de" },
    { "corvane_sv", "qt_sv" },
    { "corvane_ja", "qt_ja" },
    { "corvane_zh", "qt_zh" },
    { "corvane_ko", "qt_ko" },
    { "corvane_ru", "qt_ru" },
};
constexpr int TableSize = int(sizeof(Table) / sizeof(Table[0]));

bool inTable(int index)
{
    return index >= 1 && index < TableSize;
}
}

QString Translations::programBaseName(int index)
{
    return inTable(index) ? QString::fromLatin1(Table[index].program) : QString();
}

QStringList Translations::qtBaseNames(int index)
{
    if (!inTable(index))
        return {};
    const QString name = QString::fromLatin1(Table[index].qt);
    if (name == QLatin1String("qt_zh"))
        return { name, QStringLiteral("qt_zh_CN") };
    return { name };
}

QString Translations::programFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString Translations::qtFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QString Translations::firstExisting(const QString& folder, const QStringList& baseNames)
{
    for (const QString& base : baseNames) {
        if (base.isEmpty())
            continue;
        const QString path = folder + QLatin1Char('/') + base + QStringLiteral(".qm");
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

int Translations::install(int index)
{
    int installed = 0;
    const QString program = firstExisting(programFolder(), { programBaseName(index) });
    if (!program.isEmpty() && m_program.load(program)) {
        QCoreApplication::installTranslator(&m_program);
        m_programFile = program;
        ++installed;
    }
    const QString qt = firstExisting(qtFolder(), qtBaseNames(index));
    if (!qt.isEmpty() && m_qt.load(qt)) {
        QCoreApplication::installTranslator(&m_qt);
        m_qtFile = qt;
        ++installed;
    }
    return installed;
}
