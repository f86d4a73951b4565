/*
 * Joins the framework's window and a TestModuleData into a module that tests can drive. Window
 * signals arrive here, the work goes to the data object, and getFiles() then lays out the current
 * examination's files again. The current case and examination live in the data object and the
 * widgets mirror them, so openCase() loads the data before it fills labels and box.
 */
#include "tests/support/TestModule.h"

#include "framework/audio/AudioInput.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/module/PicFolderModule.h"
#include "tests/support/TestModuleData.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

TestModule::TestModule(PatientDatabase* database, QString tempFolder)
    : m_data(new TestModuleData(tempFolder, database))
{
    auto* window = new ModuleBaseGUI(tempFolder);
    window->toolBar->addWidget(window->recorder);
    window->toolBar->addAction(window->recordAction);
    window->showAudioR(false);
    window->mainLayout->addWidget(window->picFolder);
    setModuleDataBase(m_data);
    setModuleGUI(window);

    connect(window, &ModuleBaseGUI::saveAudioFile, this, &TestModule::saveFile);
    connect(window, &ModuleBaseGUI::selectedExaminationIndex, this, [this](int index) {
        if (index < 0)
            return;
        m_data->openExamination(m_data->getExaminations().value(index));
        getFiles();
    });
    connect(window, &ModuleBaseGUI::newExaminationTriggered, this, [this] {
        // If no examination could be added, the data object is unchanged and the next two calls
        // show the old state again.
        m_data->newExamination();
        showExaminations();
        getFiles();
    });
}

TestModule::~TestModule()
{
    // The window goes first, so a signal it sends while closing still finds a live data object.
    delete moduleGUI;
    delete m_data;
}

void TestModule::showExaminations()
{
    // Clearing and refilling the box changes its index; blocked, that cannot pass for a user's
    // choice. The block lasts to the end of the function and so covers setCurrentExamination()
    // too.
    QSignalBlocker block(moduleGUI->examinationBox);
    moduleGUI->examinationBox->clear();
    moduleGUI->examinationBox->addItems(m_data->getExaminations());
    setCurrentExamination(m_data->getCurrentExamination());
}

void TestModule::openCase(int caseId)
{
    m_data->openCase(caseId);
    moduleGUI->label1->setText(m_data->caseName());
    moduleGUI->label2->setText(m_data->getCurrentIdNumber());
    showExaminations();
    getFiles();
}

QString TestModule::getName()
{
    return m_data->getName();
}

QString TestModule::getHelpFileName()
{
    return QString();
}

bool TestModule::cleanFiles()
{
    return m_data->cleanFiles();
}

void TestModule::getFiles()
{
    showLaidOut(m_data->getFiles());
}

QString TestModule::getTextData(QString fileName)
{
    return QString::fromUtf8(m_data->fileData(fileName));
}

bool TestModule::saveFile(QString fileName, QByteArray data)
{
    if (m_data->writeFile(fileName, data) != 0)
        return false;
    getFiles();
    return true;
}

bool TestModule::saveFiles(QStringList names, QList<QByteArray> contents, bool)
{
    bool stored = true;
    // The write stands left of && so that one failure does not keep later files from being stored.
    // A name without a content is written with empty bytes.
    for (int i = 0; i < names.size(); ++i)
        stored = m_data->writeFile(names.at(i), contents.value(i)) == 0 && stored;
    getFiles();
    return stored;
}

bool TestModule::deleteFile(QString fileName)
{
    // Unlike saveFile(), this leaves the displayed list as it is until getFiles() runs.
    return m_data->deleteFile(fileName) == 0;
}

void TestModule::txtFileChanged(QString fileName, QString text)
{
    // The comments stay on screen as typed; nothing of the stored file changed.
    if (!m_data->changeFile(fileName, text.toUtf8()))
        return;
    // The path is plainly concatenated, so it relies on getFolderPath() ending in a separator.
    removeFolderThumbnail(getFolderPath() + fileName);
    getFiles();
}
