#pragma once
#include "app/ModuleRegistry.h"
#include "framework/module/ModuleBase.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <functional>

// Module doubles for the main window's tests: each kind has exactly that kind's signals,
// and every operation the window calls is written to `calls` ("saveFile jpg.jpg", ...).
class FakeModule : public ModuleBase
{
    Q_OBJECT
public:
    explicit FakeModule(int moduleType, const QString& folder = QString());
    ~FakeModule() override;

    QStringList calls;
    QList<QPair<QString, QByteArray>> savedFiles;
    QString folder;
    QString name = QStringLiteral("Fake");
    QString helpFile = QStringLiteral("FakeHelp.chm");
    QString dateAndFinger = QStringLiteral("JD R2-A");
    bool signedExamination = false;
    bool deleteSucceeds = true;
    int currentCase = -1;
    QWidget* notes = nullptr;   // owned when set
    // Run in the destructor and in cleanFiles (tests check the database is still there).
    std::function<void(const QString& when)> onTeardown;

    void setType(int moduleType) { type = moduleType; }

    void openCase(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    void cleanFiles() override;
    void getFiles() override;
    QString getFolderPath() override;
    void reloadPicFolder() override;
    void videoPaused() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    int getCurrentCaseId() override;
    QWidget* getNotesWidget() override;
    QString getDateNFinger() override;
    void setFilter(int kind, bool on) override;
    QString getTextData(QString fileName) override;
    void removeFolderThumbnail(QString path) override;
    void saveFile(QString fileName, QByteArray data) override;
    bool deleteFile(QString fileName) override;
    void flushPendingWrites() override;
};

class FakeCapillaroscopyModule : public FakeModule
{
    Q_OBJECT
public:
    explicit FakeCapillaroscopyModule(const QString& folder = QString()) : FakeModule(0, folder) {}
signals:
    void openImage(QImage image);
    void loadMeasurement(QByteArray bytes);
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void saveVideoAs(QString name);
    void setLoading(int percent);
    void openRecord();
    void filterToggled(bool on);
};

class FakeCombinedModule : public FakeModule
{
    Q_OBJECT
public:
    explicit FakeCombinedModule(const QString& folder = QString()) : FakeModule(0, folder) {}
signals:
    void openImage(QImage image);
    void loadMeasurement(QByteArray bytes);
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void saveVideoAs(QString name);
    void setLoading(int percent);
    void openRecord();
    void filterToggled(bool on);
    void gridFunc();
};

class FakeIndustrialModule : public FakeModule
{
    Q_OBJECT
public:
    explicit FakeIndustrialModule(const QString& folder = QString()) : FakeModule(3, folder) {}
signals:
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void setLoading(int percent);
};

class FakeXYZModule : public FakeModule, public XYZModuleInterface
{
    Q_OBJECT
public:
    explicit FakeXYZModule(const QString& folder = QString()) : FakeModule(4, folder) {}
    double zValue = 0;
    double getZValue() override;
    void pauseSerial() override;
    void resumeSerial() override;
    void updateUnitType() override;
signals:
    void imageSelected(QString path);
    void saveAsFunc();
    void saveAudioAs(QString name);
    void setLoading(int percent);
    void saveXYZValuesSignal(QString path);
    void playVideoSignal();
    void crosshairSignal(bool on);
    void circleSignal(bool on);
};
