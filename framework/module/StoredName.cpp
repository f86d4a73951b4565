/*
 * Merges what is known of a picture and its results file, and words the refusal.
 */
#include "framework/module/StoredName.h"

#include <QCoreApplication>

StoredName StoredName::pair(const StoredName& picture, const StoredName& results)
{
    // Refusals go first: a picture held here and results only in "finger R5" would merge to here =
    // true, which refuses nothing.
    if (picture.refusesNewFile())
        return picture;
    if (results.refusesNewFile())
        return results;
    StoredName both;
    both.here = picture.here || results.here;
    both.elsewhere = picture.elsewhere.isEmpty() ? results.elsewhere : picture.elsewhere;
    return both;
}

QString StoredName::refusalText(const QString& name) const
{
    // The two-value arg() fills both places in one pass, so a "%2" inside the name stays as it is.
    const QString where = elsewhere.isEmpty()
        ? QCoreApplication::translate("StoredName", "\"%1\" is stored already in this examination.").arg(name)
        : QCoreApplication::translate("StoredName", "\"%1\" is stored already in this examination (%2).")
              .arg(name, elsewhere);
    return where + QLatin1Char('\n')
        + QCoreApplication::translate("StoredName", "An examination holds one file of a name: choose another name.");
}
