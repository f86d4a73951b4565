#include "framework/module/ModuleBase.h"

#include "framework/module/PrivateFolder.h"
#include "framework/ui/Trace.h"

#include <QDir>
#include <QFileInfo>

ModuleBase::ModuleBase()
    : QWidget(nullptr)
{
    CV_TRACE();
}

ModuleBase::~ModuleBase()
{
    CV_TRACE();
}

void ModuleBase::flushPendingWrites()
{
}

void ModuleBase::caseEdited(int)
{
}

int ModuleBase::getType()
{
    CV_TRACE() << type;
    return type;
}

QString ModuleBase::createTempfolderPath(QString name)
{
    CV_TRACE();
    // Patient files go to a folder only this user can enter, never a shared, guessable
    // one; and the name must be one folder below the root, never the root itself.
    const QString root = PrivateFolder::root();
    const bool plainName = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    QDir().mkpath(QFileInfo(root).path());
    if (!plainName || !PrivateFolder::ensure(root) || !PrivateFolder::ensure(root + QLatin1Char('/') + name)) {
        CV_TRACE() << "failed";
        return QString();
    }
    return root + QLatin1Char('/') + name + QLatin1Char('/');
}
