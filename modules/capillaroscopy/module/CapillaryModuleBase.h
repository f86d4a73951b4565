#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "framework/module/Module.h"

class CapiDocument;
class CapillaryModuleDataBase;
class CapillaryModuleGUI;
class QAction;

// The widget of the hand-map modules (capillaroscopy, and the combined module's hand
// tab): opening a case, making an examination current, fingers and their pictures,
// follow-up flags, the history popup, the summary window, the locks of a signed
// examination and the data of the report. The subclass supplies the data object (set
// with setModuleData, not owned here), the notes window, the report and the export.
// Owns the module window and the parentless summary window.
class CapillaryModuleBase : public Module
{
    Q_OBJECT
public:
    CapillaryModuleBase(QWidget* guiParent, QString tempFolder);
    ~CapillaryModuleBase() override;

    void openCase(int caseId) override;
    // The open case's header, snapshot initials and report table follow its edited record.
    void caseEdited(int caseId) override;
    QString getName() override;
    QString getHelpFileName() override;
    [[nodiscard, gnu::warn_unused_result]] bool cleanFiles() override;
    void getFiles() override;
    void videoPaused() override;
    void videoPlayed() override;
    bool isExaminationSigned() override;
    // The snapshot prefix: initials, " ", finger, "-", position ("JD L3-A").
    QString getDateNFinger() override;
    void setFilter(int filter, bool on) override;
    QString getTextData(QString fileName) override;

    // The subclass's report.
    virtual void setReportExamination(int caseId, QString examination, CapiDocument* summary) = 0;
    virtual void setReportSummary(QList<QStringList> rows, QString csuriText) = 0;
    virtual void setReportTable(QStringList values, QStringList titles) = 0;
    virtual void setReportPrintedName(QString name) = 0;
    // resultsText lives until the call returns.
    virtual void addReportTarnoviewImage(
        QPixmap picture, QString fileName, QString finger, int flag, const char* resultsText)
        = 0;
    virtual bool isReportVisible() = 0;

    CapillaryModuleGUI* moduleWindow() const { return capiGUI; }
    CapiDocument* summaryDocument() const { return summaryWindow; }

    void getFlags();
    void getSigned();
    // The current examination's summary form into the summary window: as stored, or with
    // offerUnstored the values the database did not take, where they were kept over what it
    // holds (KeptTexts::shown).
    void readSummary(bool offerUnstored = false);
    // Stores the shown form; true when the database took it. A form the database does not
    // take is kept (also past Exit) to be offered again, and said unless tellRefusal is off.
    [[nodiscard]] bool saveSummary(bool tellRefusal = true);
    // Before the examination is signed, which locks its summary: the open form and values
    // kept from a refused store go to the database first. False when they were not stored,
    // and the examination must not be signed; the values stay kept.
    [[nodiscard]] bool summaryStoredBeforeSigning();
    void writeToReport();

public slots:
    [[nodiscard, gnu::warn_unused_result]] bool saveFile(QString fileName, QByteArray data) override;
    [[nodiscard, gnu::warn_unused_result]] bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteFile(QString fileName) override;
    void txtFileChanged(QString fileName, QString text) override;
    void followupMenu(QAction* action);
    void deleteExaminationFunc();
    void setFingerFolder(QString finger);
    void rightClickScene(int x, int y);
    void mouseHoverEvent(int flag, QString finger);
    void showSummary();
    void openImageSlot(QString fileName, QString examination);
    virtual void createReportTriggered() = 0;
    virtual void exportCaseTriggered() = 0;
    void newExaminationTriggered();
    void selectedExaminationIndex(int index);
    void closeSummary();
    // Named like Module's signal: connect that one as &Module::imageSelected.
    void imageSelected(QString path);

signals:
    void openingCaseAndExamination(int caseId, QString examination);
    void updateNotes();
    void openImage(QImage image);
    void loadMeasurement(QByteArray text);
    void filterToggled(bool on);
    void openRecord();

protected:
    // Runs before the data object leaves the current examination (another case or
    // examination, a new one, a deletion): saves the shown summary form when it belongs
    // to that examination. Subclasses extend it and call this one.
    virtual void leavingExamination();
    // Registers the data object with Module as well.
    void setModuleData(CapillaryModuleDataBase* data);
    // False, with a trace, while the subclass has set no data object.
    bool hasData(const char* operation) const;
    // A stored results text up to its first NUL.
    static QByteArray resultsText(QByteArray stored);
    QString recordingToOpen(const QString& path) override;
    // The picture list shows the current finger's files.
    QString filesPlace() override;

    CapillaryModuleGUI* capiGUI;
    CapiDocument* summaryWindow;
    int hoverCounter = 0;
    CapillaryModuleDataBase* moduleData = nullptr;

private slots:
    void relayFilter(bool on);

private:
    void connectSelector(bool connected);
    void showCaseHeader();
    // The shown form belongs to the current, listed, unsigned examination and can be stored.
    bool summaryIsCurrent() const;

    bool m_muteFilter = false;
    // The examination the shown summary form was read for.
    int m_summaryCase = 0;
    QString m_summaryDate;
    QString m_summaryStored;   // what the database holds for the form's examination
    // A stored form that did not read: the empty form is shown read-only, nothing is saved.
    bool m_summaryUnreadable = false;
    bool m_closingSummary = false;
};
