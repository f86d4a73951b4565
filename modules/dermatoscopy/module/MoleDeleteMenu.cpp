/*
 * Sorts the file names of a mole into pictures and the rest, then chooses between a menu with one
 * entry and one with an entry per picture. Whatever is neither a text nor a recording counts as a
 * picture.
 */
#include "modules/dermatoscopy/module/MoleDeleteMenu.h"

#include "framework/files/FileKinds.h"
#include "framework/settings/Common.h"

namespace {
bool isText(const QString& name)
{
    return FileKinds::hasSuffix(name, "txt");
}

QString textOf(const QString& picture)
{
    QString pictureName;
    QString textName;
    Common::getFileNames(picture, pictureName, textName);
    return textName;
}
}

MoleDeleteMenu MoleDeleteMenu::build(const QStringList& names, const QString& deleteAllText)
{
    MoleDeleteMenu menu;
    if (names.isEmpty())
        return menu;
    QStringList pictures;
    for (const QString& name : names) {
        if (!isText(name) && !FileKinds::isRecording(name))
            pictures.append(name);
    }
    QStringList rest;
    for (const QString& name : names) {
        if (pictures.contains(name))
            continue;
        bool belongsToPicture = false;
        for (const QString& picture : qAsConst(pictures))
            belongsToPicture = belongsToPicture || (isText(name) && name == textOf(picture));
        // Only files no picture accounts for go to the rest. With a picture, its text and a
        // recording, the rest holds the recording, so the full menu is built and "Delete All"
        // lists picture and recording.
        if (!belongsToPicture)
            rest.append(name);
    }
    if (pictures.size() == 1 && rest.isEmpty()) {
        menu.lastEntry = pictures.first();
        menu.deleteAllFiles = pictures;
        return menu;
    }
    menu.pictureEntries = pictures;
    menu.lastEntry = deleteAllText;
    menu.deleteAllFiles = pictures + rest;
    return menu;
}
