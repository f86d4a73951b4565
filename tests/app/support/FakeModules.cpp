#include "tests/app/support/FakeModules.h"

FakeModule::FakeModule(int moduleType, const QString& folder)
    : folder(folder)
{
    type = moduleType;
}

FakeModule::~FakeModule()
{
    if (onTeardown)
        onTeardown(QStringLiteral("destructor"));
    delete notes;
}

void FakeModule::openCase(int caseId)
{
    calls << QStringLiteral("openCase %1").arg(caseId);
    currentCase = caseId;
}

QString FakeModule::getName()
{
    return name;
}

QString FakeModule::getHelpFileName()
{
    return helpFile;
}

void FakeModule::cleanFiles()
{
    calls << QStringLiteral("cleanFiles");
    if (onTeardown)
        onTeardown(QStringLiteral("cleanFiles"));
}

void FakeModule::getFiles()
{
    calls << QStringLiteral("getFiles");
}

QString FakeModule::getFolderPath()
{
    return folder;
}

void FakeModule::reloadPicFolder()
{
    calls << QStringLiteral("reloadPicFolder");
}

void FakeModule::videoPaused()
{
    calls << QStringLiteral("videoPaused");
}

void FakeModule::videoPlayed()
{
    calls << QStringLiteral("videoPlayed");
}

bool FakeModule::isExaminationSigned()
{
    return signedExamination;
}

int FakeModule::getCurrentCaseId()
{
    return currentCase;
}

QWidget* FakeModule::getNotesWidget()
{
    return notes;
}

QString FakeModule::getDateNFinger()
{
    return dateAndFinger;
}

void FakeModule::setFilter(int kind, bool on)
{
    calls << QStringLiteral("setFilter %1 %2").arg(kind).arg(on);
}

QString FakeModule::getTextData(QString)
{
    return QString();
}

void FakeModule::removeFolderThumbnail(QString path)
{
    calls << QStringLiteral("removeFolderThumbnail ") + path;
}

void FakeModule::saveFile(QString fileName, QByteArray data)
{
    calls << QStringLiteral("saveFile ") + fileName;
    savedFiles.append({ fileName, data });
}

bool FakeModule::deleteFile(QString fileName)
{
    calls << QStringLiteral("deleteFile ") + fileName;
    return deleteSucceeds;
}

void FakeModule::flushPendingWrites()
{
    calls << QStringLiteral("flushPendingWrites");
}

double FakeXYZModule::getZValue()
{
    return zValue;
}

void FakeXYZModule::pauseSerial()
{
    calls << QStringLiteral("pauseSerial");
}

void FakeXYZModule::resumeSerial()
{
    calls << QStringLiteral("resumeSerial");
}

void FakeXYZModule::updateUnitType()
{
    calls << QStringLiteral("updateUnitType");
}
