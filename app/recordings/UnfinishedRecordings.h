#pragma once
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// Recordings the program may leave unfinished: while a record window is open, where its
// recordings go and, in a module, the examination they are filed into, kept in a file of
// the profile folder until the window closes. A window still named there at the next start
// was open when the program ended unasked (killed, the power gone): the recordings it
// began and never finished are finished then (AviRepair), one without a whole frame is
// removed, as a recording stopped before its first frame is, and one that cannot be
// finished is renamed as damaged, so every list names it so. A module's finished recording
// then waits in the file until the examination it was recorded for is shown, to be offered
// for filing there. Widget-free; the main window asks and files.
class UnfinishedRecordings
{
    Q_DECLARE_TR_FUNCTIONS(UnfinishedRecordings)
public:
    // Where a record window's recordings go and are filed.
    struct Session {
        QString folder;
        QDateTime opened;
        QString module;      // "" in the viewer
        QString database;    // the case database's file (KeptTexts::databaseFile)
        int caseId = 0;
        QString examination;
    };
    // A recording finished at the start, waiting to be filed.
    struct Recording {
        QString path;
        Session session;
        qint64 frames = 0;
        double seconds = 0;
    };
    // What the start made of the recordings the last run left unfinished.
    struct Recovered {
        QList<Recording> finished;
        QStringList removed;   // without a whole frame
        QStringList damaged;   // the names they have now
    };

    // The ones of the profile the settings live in, read from its file at first use.
    static UnfinishedRecordings& ofProfile();
    static QString profileFile();

    explicit UnfinishedRecordings(const QString& filePath);

    // A record window opens, or closes with its recordings finished (and filed). False when
    // the file could not be written (the recordings are then not found after a crash).
    bool opened(const Session& session);
    bool closed();

    // At the start: the last run's recordings left unfinished, finished, removed or
    // renamed, and the module's ones kept waiting.
    Recovered recover();
    // The recordings waiting for that examination, whose files are still there.
    QList<Recording> waitingFor(const QString& module, const QString& database, int caseId,
        const QString& examination) const;
    // Filed, or not wanted there: it waits no more.
    bool forget(const QString& path);

    // The name a recording that cannot be finished gets beside its old one.
    static QString damagedName(const QString& fileName);

private:
    void load();
    bool write();

    QString m_path;
    bool m_sessionOpen = false;
    Session m_session;
    QList<Recording> m_waiting;
};
