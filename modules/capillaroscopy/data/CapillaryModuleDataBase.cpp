#include "modules/capillaroscopy/data/CapillaryModuleDataBase.h"

#include <QFileInfo>
#include <QTextCodec>

#include "framework/database/PatientDatabase.h"
#include "framework/files/FileKinds.h"
#include "framework/ui/Trace.h"

CapillaryModuleDataBase::CapillaryModuleDataBase(PatientDatabase* database, QString tempFolder)
    : ModuleDataBase(tempFolder)
    , database(database)
    , clock([] { return QDateTime::currentDateTime(); })
{
    CV_TRACE();
}

CapillaryModuleDataBase::~CapillaryModuleDataBase()
{
    CV_TRACE();
}

void CapillaryModuleDataBase::setCurrentFinger(QString finger)
{
    CV_TRACE() << finger;
    currentFinger = finger;
}

void CapillaryModuleDataBase::setMenuFinger(QString finger)
{
    CV_TRACE() << finger;
    menuFinger = finger;
}

void CapillaryModuleDataBase::setHistoryFinger(QString finger)
{
    CV_TRACE() << finger;
    historyFinger = finger;
}

void CapillaryModuleDataBase::setClock(std::function<QDateTime()> clock)
{
    this->clock = std::move(clock);
}

QString CapillaryModuleDataBase::recordingPath(const QByteArray& stored) const
{
    // Locations are UTF-8; rows of older versions hold Latin-1.
    QTextCodec::ConverterState state;
    QString location = QTextCodec::codecForName("UTF-8")->toUnicode(stored.constData(), stored.size(), &state);
    if (state.invalidChars > 0)
        location = QString::fromLatin1(stored);
    const QString folder = database ? database->dir : QString();
    const QString videos = QFileInfo(folder + QStringLiteral("Videos")).canonicalFilePath();
    const QFileInfo recording(location);
    const QString canonical = recording.canonicalFilePath();
    if (videos.isEmpty() || canonical.isEmpty() || !canonical.startsWith(videos + QLatin1Char('/'))
        || !QFileInfo(canonical).isFile() || !FileKinds::hasSuffix(canonical, "avi")) {
        CV_TRACE() << "recording outside the videos folder refused";
        return QString();
    }
    return canonical;
}
