#pragma once
#include <QString>
#include <QStringList>

// The "Delete" entries of the mole menu, from the names of the files stored at the mole:
// one entry per picture under its stored name, then "Delete All", which deletes every file
// of the mole (each picture with its results text, then the recordings, sound notes and
// texts left). A mole with one picture and nothing but its text gets that picture's name
// as its only entry.
struct MoleDeleteMenu
{
    QStringList pictureEntries;   // the per-file actions
    QString lastEntry;            // the delete-all action's text; empty: no menu
    QStringList deleteAllFiles;   // what "Delete All" deletes, in order

    static MoleDeleteMenu build(const QStringList& names, const QString& deleteAllText);
};
