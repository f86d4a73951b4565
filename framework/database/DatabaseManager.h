#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// Abstract base of every case database: the database folder and the base name, which is
// also the name of the Qt SQL connection.
class DatabaseManager : public QObject
{
    Q_OBJECT

public:
    // The parent is not used: whoever creates a database deletes it.
    explicit DatabaseManager(QObject* parent = nullptr);
    ~DatabaseManager() override;

    virtual bool open();
    virtual int addCase(QStringList record);
    virtual bool deleteCase(int caseId);

    QString dir;
    QString name;
};
