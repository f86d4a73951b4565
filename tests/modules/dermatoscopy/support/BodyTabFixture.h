#pragma once
#include "platform/portabledevice/SimulatedPortableDevices.h"
#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakeDesktopOpener.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

class DermoModuleBase;
class DermoModuleDataDermo;
class DermoModuleGUI;

// The body-map tab on a DermoFixture database, with scripted prompts, a silent audio
// source, simulated portable devices (none plugged unless a test adds one) and a recording
// desktop opener. Members are built in order; the destructor deletes the tab (and with it
// the camera thread) before the devices and the database go.
class BodyTabFixture
{
public:
    BodyTabFixture();
    ~BodyTabFixture();

    DermoFixture base;
    FakeAudioSource audio;
    SimulatedPortableDevices devices;
    FakeDesktopOpener opener;
    DermoModuleBase* tab;

    DermoModuleGUI* window() const;
    DermoModuleDataDermo* data() const;
    FakePrompts& prompts() { return base.prompts; }
    // The tab's temporary folder (ends with "/").
    QString folder() const;

    // A stored photo view of that size.
    void addView(int caseId, const QString& examination, int slot, int width, int height);
    // A mole with its flag and files (a picture's data is a small JPEG, others text).
    void addMole(int caseId, const QString& examination, int slot, QPoint at, int flag, const QStringList& files);
    void sign(int caseId, const QString& examination);
};
