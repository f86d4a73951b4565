#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "framework/module/StoredName.h"

// The module interface through which the main window drives whichever imaging module is
// open. Created without a parent; the main window owns it.
class ModuleBase : public QWidget
{
    Q_OBJECT
public:
    ModuleBase();
    ~ModuleBase() override;

    // The module's own private folder (created 0700 when missing, ending in "/") under
    // the per-user root. A folder its disk does not let be made now (read-only, full) is
    // given all the same: the module makes it before it lays files out. The empty text
    // where a link, a file or someone else's folder has the name. Never the root.
    static QString createTempfolderPath(QString name);

    // Writes what the module still holds unsaved (a notes text being typed) while its
    // database is open; the main window calls it before it deletes the case manager,
    // the database and the module. Nothing by default.
    virtual void flushPendingWrites();
    // The case manager stored an edited record of that case: when it is the open case the
    // module shows the new record at once (header, pictures chosen by it, report, export
    // names), staying on the examination shown. Nothing by default.
    virtual void caseEdited(int caseId);
    // The case manager deleted that case (never the open one): what the module keeps of it
    // outside the case database goes. Nothing by default.
    virtual void caseDeleted(int caseId);
    // Where the open examination keeps files of that name, seen from the place new files go
    // to (a finger, a mole): the main window refuses a name held elsewhere. Nothing by default.
    virtual StoredName storedName(const QString& fileName);
    // The examination shown, as the case database names it ("" for none): where a file the
    // main window hands over now is stored. None by default.
    virtual QString getCurrentExamination();

public slots:
    virtual int getType();
    virtual void openCase(int caseId) = 0;
    virtual QString getName() = 0;
    virtual QString getHelpFileName() = 0;
    // Empties the module's folder; false when a file stayed in it.
    [[nodiscard, gnu::warn_unused_result]] virtual bool cleanFiles() = 0;
    // Lays the shown files out in the folder and lists them; where they cannot be laid out
    // the list stays empty and the module tells the user why.
    virtual void getFiles() = 0;
    virtual QString getFolderPath() = 0;
    virtual void reloadPicFolder() = 0;
    virtual void videoPaused() = 0;
    virtual void videoPlayed() = 0;
    virtual bool isExaminationSigned() = 0;
    virtual int getCurrentCaseId() = 0;
    virtual QWidget* getNotesWidget() = 0;
    virtual QString getDateNFinger() = 0;
    // kind 0 contrast enhancement, 1 grid, 2 a body-map display option.
    virtual void setFilter(int kind, bool on) = 0;
    virtual QString getTextData(QString fileName) = 0;
    virtual void removeFolderThumbnail(QString path) = 0;
    // Stores one file; false when it was not stored (the module has told the user why).
    [[nodiscard, gnu::warn_unused_result]] virtual bool saveFile(QString fileName, QByteArray data) = 0;
    // Stores the files side by side (a picture and its results file): all of them or none.
    // With replace, the picture stored under the first name and its results file go in the
    // same step, and stay when the new files cannot be stored. False when nothing was
    // stored; the module has told the user why.
    [[nodiscard, gnu::warn_unused_result]] virtual bool saveFiles(QStringList names, QList<QByteArray> contents, bool replace) = 0;
    // True when the file (a picture with its results file) is no longer stored.
    [[nodiscard, gnu::warn_unused_result]] virtual bool deleteFile(QString fileName) = 0;

signals:
    // Another examination (of this case or another) is shown: what the main window shows of
    // the one before belongs there.
    void examinationShown();

protected:
    int type = 0;   // ModuleType, set by the derived constructor
};
