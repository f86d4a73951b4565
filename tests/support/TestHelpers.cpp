#include "tests/support/TestHelpers.h"

#include <QFile>
#include <QListWidget>
#include <QSqlQueryModel>
#include <QTest>

QStringList texts(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), qint64(content.size()));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QList<int> modelIds(QSqlQueryModel* model)
{
    while (model->canFetchMore())
        model->fetchMore();
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->data(model->index(row, 0)).toInt();
    return ids;
}
