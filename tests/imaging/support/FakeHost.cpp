/*
 * Builds the widgets a scene reads from its host and notes each service call by name, so that a
 * test can compare the list with what it expects. Only calibrateDone and fullScreen change
 * anything besides that list.
 */
#include "tests/imaging/support/FakeHost.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTableWidget>

FakeHost::FakeHost(::measureData* d, QObject* parent) : QObject(parent), data(d)
{
    table = new QTableWidget(0, 4);
    table->setHorizontalHeaderLabels({ "Tool", "Physical quantity", "Value", "Unit" });
    magnifications = new QActionGroup(this);
    magnifications->setExclusive(true);
    categoryPanel = new QWidget;
    categories = new QButtonGroup(this);
    for (int id = 0; id < 6; ++id)
        categories->addButton(new QRadioButton(QString(QChar('a' + id)), categoryPanel), id);
    categories->button(0)->setChecked(true);
}

FakeHost::~FakeHost()
{
    // The table and the panel have no parent, unlike the two groups, so they are deleted here; the
    // radio buttons go with their panel.
    delete table;
    delete categoryPanel;
}

void FakeHost::calibrateDone()
{
    calls << QStringLiteral("calibrateDone");
    if (data)
        data->saveFlag = true;
}

void FakeHost::clearFunc()
{
    calls << QStringLiteral("clearFunc");
}

void FakeHost::saveFunc()
{
    calls << QStringLiteral("saveFunc");
}

void FakeHost::snapFunc()
{
    calls << QStringLiteral("snapFunc");
}

void FakeHost::fullScreen()
{
    calls << QStringLiteral("fullScreen");
    fullScreenFlag = !fullScreenFlag;
    if (fullScreenFlag && data && data->mode != 20)
        data->mode = 18;
}

QAction* FakeHost::addMagnification(const QString& name, bool check)
{
    QAction* action = new QAction(name, magnifications);
    action->setCheckable(true);
    // The action joined the group when it was constructed, so the first one gets 0.
    action->setData(magnifications->actions().size() - 1);
    if (check)
        action->setChecked(true);
    return action;
}
