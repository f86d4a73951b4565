/*
 * Sets up a body-map tab for a test and fills the database behind it. The tab is created on the
 * base fixture's open database, with the simulated devices already installed, and gets a temporary
 * folder of its own. The helpers that add views, moles and signatures write to the database
 * directly and not through the tab; a write that fails marks the running test as failed.
 */
#include "tests/modules/dermatoscopy/support/BodyTabFixture.h"

#include "framework/audio/AudioSampleConverter.h"
#include "framework/files/FileKinds.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "platform/portabledevice/PortableDevices.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The directory is static and lasts until the program ends, while the counter gives each tab a new
// subfolder (tab1, tab2, ...), so files left by one tab are not found by the next.
QString tabFolder()
{
    static QTemporaryDir dir;
    static int next = 0;
    const QString folder = dir.path() + QStringLiteral("/tab%1/").arg(++next);
    QDir().mkpath(folder);
    return folder;
}
}

BodyTabFixture::BodyTabFixture()
    : audio(AudioSampleConverter::noteFormat())
{
    PortableDevices::install(&devices);
    tab = new DermoModuleBase(nullptr, base.database, tabFolder());
}

BodyTabFixture::~BodyTabFixture()
{
    delete tab;
    // The installed pointer refers to a member of this fixture, so it is cleared before that
    // member is destroyed.
    PortableDevices::install(nullptr);
}

DermoModuleGUI* BodyTabFixture::window() const
{
    return tab->getWindow();
}

DermoModuleDataDermo* BodyTabFixture::data() const
{
    return tab->getModuleData();
}

QString BodyTabFixture::folder() const
{
    return tab->getModuleData()->getTempFolder();
}

void BodyTabFixture::addView(int caseId, const QString& examination, int slot, int width, int height)
{
    // On failure QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on.
    QVERIFY(base.database->writeViewsToDatabase(caseId, examination, slot, DermoFixture::jpeg(width, height)));
}

void BodyTabFixture::addMole(
    int caseId, const QString& examination, int slot, QPoint at, int flag, const QStringList& files)
{
    DermoDatabase* db = base.database;
    // moleTolerance is 0 only while this mole is written, and the earlier value is put back at the
    // end for the code under test. qFail records a failure without leaving the function, so the
    // value is restored after a failed write too.
    const int tolerance = db->moleTolerance;
    db->moleTolerance = 0;
    for (const QString& file : files) {
        const QByteArray content = FileKinds::isPicture(file) ? DermoFixture::jpeg(40, 30) : QByteArray("results");
        if (!db->writeFileToDatabase(caseId, examination, slot, at.x(), at.y(), file, content))
            QTest::qFail("file not stored", __FILE__, __LINE__);
    }
    if (!db->writeFlags(caseId, examination, slot, at.x(), at.y(), flag))
        QTest::qFail("flag not stored", __FILE__, __LINE__);
    db->moleTolerance = tolerance;
}

void BodyTabFixture::sign(int caseId, const QString& examination)
{
    if (!base.database->writeNotes(caseId, examination, {"", "", "", "", "", "", "", ""}, {false, true}))
        QTest::qFail("not signed", __FILE__, __LINE__);
}
