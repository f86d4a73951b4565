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

    [[nodiscard, gnu::warn_unused_result]] virtual bool open();
    // The new case's id, or -1 when it was not stored.
    [[nodiscard, gnu::warn_unused_result]] virtual int addCase(QStringList record);
    [[nodiscard, gnu::warn_unused_result]] virtual bool deleteCase(int caseId);

    QString dir;
    QString name;
};
