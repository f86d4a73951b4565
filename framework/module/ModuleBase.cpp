/*
 * Gives the module interface its neutral defaults, so that a module overrides just the hooks it
 * needs.
 */
#include "framework/module/ModuleBase.h"

#include "framework/module/PrivateFolder.h"
#include "framework/ui/Trace.h"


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

void ModuleBase::caseDeleted(int)
{
}

StoredName ModuleBase::storedName(const QString&)
{
    return StoredName();
}

int ModuleBase::getType()
{
    CV_TRACE() << type;
    return type;
}

QString ModuleBase::createTempfolderPath(QString name)
{
    CV_TRACE();
    // An empty answer from make falls back on pathFor, so a module can still get a path when no
    // folder was made.
    const QString made = PrivateFolder::make(name);
    return made.isEmpty() ? PrivateFolder::pathFor(name) : made;
}

QString ModuleBase::getCurrentExamination()
{
    return QString();
}
