/*
 * Default bodies for the virtual case operations: each traces its call and reports failure, so a
 * derived class must override what it supports.
 */
#include "framework/database/DatabaseManager.h"

#include "framework/ui/Trace.h"

DatabaseManager::DatabaseManager(QObject*)
    : QObject(nullptr)
{
}

DatabaseManager::~DatabaseManager() = default;

bool DatabaseManager::open()
{
    CV_TRACE();
    return false;
}

int DatabaseManager::addCase(QStringList)
{
    CV_TRACE();
    return -1;
}

bool DatabaseManager::deleteCase(int caseId)
{
    CV_TRACE() << caseId;
    return false;
}
