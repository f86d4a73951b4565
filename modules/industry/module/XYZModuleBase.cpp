#include "modules/industry/module/XYZModuleBase.h"

#include "app/ModuleType.h"
#include "framework/database/StorageProblem.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/PrivateFolder.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "modules/industry/database/XYZDatabase.h"
#include "modules/industry/measurement/ZMeasurement.h"
#include "modules/industry/report/XYZCreateReport.h"
#include "modules/industry/serial/SerialCom.h"
#include "modules/industry/window/XYZModuleGUI.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QByteArray jpegBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return bytes;
}
}

XYZModuleBase::XYZModuleBase(QWidget* parent, XYZDatabase* database, QString folder, GraphicsScene** currentScene,
    measureData* state)
    : IndustryModuleBase(parent, database, folder)
{
    CV_TRACE() << folder;
    m_window = new XYZModuleGUI(parent, folder, currentScene, state);
    connectWindow(m_window);
    connect(m_window, &ModuleBaseGUI::selectedExaminationIndex, this, &IndustryModuleBase::selectedExaminationIndex,
        Qt::UniqueConnection);
    connect(m_window, &XYZModuleGUI::connectToSerial, this, &XYZModuleBase::connectToSerial);
    connect(m_window, &XYZModuleGUI::saveXYZImage, this, &XYZModuleBase::saveXYZImage);
    connect(m_window, &XYZModuleGUI::playVideo, this, &XYZModuleBase::playVideo);
    connect(m_window, &XYZModuleGUI::zVisibility, this, &XYZModuleBase::isZVisible);
    connect(m_window, &XYZModuleGUI::noFreshReading, this, &XYZModuleBase::noFreshReading);

    m_link = new SerialCom;
    connect(m_link, &SerialCom::noDeviceFoundSignal, this, &XYZModuleBase::noMeasDeviceFound);
    connect(m_link, &SerialCom::msgReceivedSignal, this, &XYZModuleBase::changeCurrentCoordinates);
    connect(m_link, &SerialCom::msgTimeOutSignal, this, &XYZModuleBase::msgError);

    report = new XYZCreateReport;
    // The first attempt happens now, so a missing instrument is told before the module shows.
    connectToSerial(false);
    type = ModuleType::XYZ;
}

XYZModuleBase::~XYZModuleBase()
{
    CV_TRACE();
    delete m_link;
    m_link = nullptr;
    delete report;
    report = nullptr;
    delete m_window;
    m_window = nullptr;
    moduleWindow = nullptr;
}

QString XYZModuleBase::getName()
{
    return QStringLiteral("XYZMeasurements");
}

QString XYZModuleBase::getHelpFileName()
{
    return QStringLiteral("CorvaneXYZMeasurementHelp.chm");
}

void XYZModuleBase::videoPaused()
{
    CV_TRACE() << m_window->isZVisible();
    emit circleSignal(m_window->isZVisible());
}

void XYZModuleBase::videoPlayed()
{
    CV_TRACE() << m_window->isZVisible();
    emit circleSignal(m_window->isZVisible());
}

void XYZModuleBase::connectToSerial(bool connect)
{
    CV_TRACE() << connect;
    m_window->zView->setConnecting();
    m_link->startSampling();
}

void XYZModuleBase::saveXYZImage(QImage picture, QString name)
{
    const QString path = tempFolder + name;
    CV_TRACE() << path;
    // Without a private folder the values file would have nowhere to go but the working directory.
    if (!tempFolder.isEmpty()) {
        if (WholeFileWriter::saveImage(path, picture, QFileInfo(path).suffix().toLatin1(), 100))
            CV_TRACE() << "Success";
        m_holdingResults = true;
        emit saveXYZValuesSignal(path);
        m_holdingResults = false;
    }
    QStringList names{name};
    QList<QByteArray> contents{jpegBytes(picture)};
    names += m_heldNames;
    contents += m_heldContents;
    m_heldNames.clear();
    m_heldContents.clear();
    // A height goes into the case with its values file, or not at all.
    if (names.size() < 2) {
        heightNotStored(name);
        return;
    }
    if (!saveFiles(names, contents, false))
        CV_TRACE() << "height not stored";   // saveFiles has told the user why
}

void XYZModuleBase::heightNotStored(const QString& name)
{
    CV_TRACE();
    if (!tempFolder.isEmpty())
        QFile::remove(tempFolder + name);
    const QString folder = tempFolder.isEmpty() ? PrivateFolder::root() : tempFolder;
    Prompts::instance().warning(this, QString(),
        tr("The height was not stored in the case: its values file could not be written to the module's "
           "folder \"%1\".")
                .arg(QDir::toNativeSeparators(folder))
            + QStringLiteral("\n\n") + StorageProblem::sentence(StorageProblem::ofDisk(QDir(folder).filePath(name))));
}

bool XYZModuleBase::saveFile(QString fileName, QByteArray data)
{
    if (!m_holdingResults)
        return IndustryModuleBase::saveFile(fileName, data);
    // Held for the height picture's store, which answers for the pair.
    m_heldNames << fileName;
    m_heldContents << data;
    return true;
}

void XYZModuleBase::playVideo()
{
    CV_TRACE();
    resumeSerial();
    emit playVideoSignal();
}

void XYZModuleBase::noMeasDeviceFound()
{
    CV_TRACE();
    m_window->zView->noConnection();
    Prompts::instance().warning(nullptr, QStringLiteral("Corvane"),
        tr("No measuring instrument could be found.\nConnect your instrument and restart Corvane Industrial "
           "Module\nto enable XYZ-measurments."));
}

void XYZModuleBase::changeCurrentCoordinates(QList<double> values)
{
    m_window->zView->changeCurrentCoordinates(values);
}

void XYZModuleBase::msgError()
{
    m_window->zView->noConnection();
    Prompts::instance().warning(nullptr, QStringLiteral("Corvane"),
        tr("No value could be read from the Measuring Instrument.\nMake sure you have connected it properly and "
           "press 'Connect to device'."));
    CV_TRACE();
}

void XYZModuleBase::noFreshReading()
{
    CV_TRACE();
    // A press waited in vain for a usable reading: the link is given up now rather than at
    // its time-out, with the same message, so that the button offers to connect again.
    const bool told = m_link->isConnected();
    m_link->closePort();
    if (!told)
        msgError();
}

void XYZModuleBase::isZVisible(bool visible)
{
    CV_TRACE() << visible;
    if (visible)
        resumeSerial();
    else
        pauseSerial();
    emit circleSignal(visible);
}

void XYZModuleBase::exportCaseTriggered()
{
    CV_TRACE();
    pauseSerial();
    IndustryModuleBase::exportCaseTriggered();
    resumeSerial();
}

double XYZModuleBase::getZValue()
{
    CV_TRACE();
    return m_window->zView->getZValue();
}

void XYZModuleBase::pauseSerial()
{
    CV_TRACE();
    m_link->pause();
    m_window->zView->forgetReadings();
}

void XYZModuleBase::resumeSerial()
{
    CV_TRACE();
    if (!m_window->isZVisible())
        return;
    // Readings from before the pause are not the object as it is now: points wait for the
    // first new one.
    if (!m_link->isSampling())
        m_window->zView->setConnecting();
    m_link->resume();
}

void XYZModuleBase::inspectionShown()
{
    CV_TRACE();
    m_window->zView->reset();
}

void XYZModuleBase::showEvent(QShowEvent* event)
{
    // However the docks come back (the tool bar, Open Case), a paused gauge comes back with
    // them; one that failed waits for "Connect to device", not for a tab switch.
    if (m_link->isConnected())
        resumeSerial();
    IndustryModuleBase::showEvent(event);
}

void XYZModuleBase::updateUnitType()
{
    CV_TRACE();
    m_window->zView->updateUnitType();
}
