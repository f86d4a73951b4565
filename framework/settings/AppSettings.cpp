#include "framework/settings/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// Qt caches what it read of a settings file under the file's name, and locks that name while
// it syncs. A file read inside a sync is read under a name no other settings object uses.
QString uncachedName(const QString& path)
{
    const QString alias = QStringLiteral("/proc/self/root") + QFileInfo(path).absoluteFilePath();
    return QFileInfo::exists(alias) ? alias : QString();
}

std::optional<QSettings::SettingsMap> readIni(const QString& path)
{
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    QSettings::SettingsMap map;
    for (const QString& key : ini.allKeys())
        map.insert(key, ini.value(key));
    return map;
}

// A folder for made and copied INI texts, off the disk of the settings where it can be.
std::unique_ptr<QTemporaryDir> scratchFolder()
{
    for (const QString& base : { QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath() }) {
        if (base.isEmpty())
            continue;
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/corvane-settings-XXXXXX"));
        if (dir->isValid())
            return dir;
    }
    return nullptr;
}

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool readSettings(QIODevice& device, QSettings::SettingsMap& map)
{
    const auto* file = qobject_cast<QFile*>(&device);
    if (!file)
        return false;
    std::optional<QSettings::SettingsMap> read;
    const QString alias = uncachedName(file->fileName());
    if (!alias.isEmpty()) {
        read = readIni(alias);
    } else {
        // No other name for the file: a copy of its bytes under a fresh one.
        const auto scratch = scratchFolder();
        const QByteArray bytes = device.readAll();
        const QString copy = scratch ? scratch->filePath(QStringLiteral("read.ini")) : QString();
        QFile out(copy);
        if (scratch && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()) {
            out.close();
            read = readIni(copy);
        }
    }
    if (!read)
        return false;
    map = *read;
    return true;
}

// Qt's INI text of the map, made in a scratch file and read back under another name, so a
// scratch write that lost bytes is seen: every key is there and the text ends its last line.
std::optional<QByteArray> iniText(const QSettings::SettingsMap& map)
{
    const auto scratch = scratchFolder();
    if (!scratch)
        return std::nullopt;
    const QString made = scratch->filePath(QStringLiteral("made.ini"));
    {
        QSettings ini(made, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return std::nullopt;
    }
    const QString checked = scratch->filePath(QStringLiteral("checked.ini"));
    if (!QFile::rename(made, checked) && !map.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = bytesOf(checked);
    if (!bytes || (!map.isEmpty() && !bytes->endsWith('\n')))
        return std::nullopt;
    const std::optional<QSettings::SettingsMap> back = readIni(checked);
    if (!back || back->keys() != map.keys())
        return std::nullopt;
    return bytes;
}

bool writeSettings(QIODevice& device, const QSettings::SettingsMap& map)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file)
        return false;
    const std::optional<QByteArray> text = iniText(map);
    return text && device.write(*text) == text->size() && file->flush();
}

} // namespace

QSettings::Format AppSettings::format()
{
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("ini"), readSettings, writeSettings);
    return registered;
}
