#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QtMath>

#include "bench/SetUpCheck.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include <QSqlDatabase>

#include <memory>

// Pictures and cases of the body-map benchmarks.
namespace BodyMapPictures {

// A photo with a camera's detail: soft colour fields under fine grain, so that its JPEG is as
// large and as slow to decode as a real one (a flat picture compresses to almost nothing).
inline QImage photo(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 2654435761u * quint32(seed + 1);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int(state >> 29) - 4;
            const double u = double(x) / width;
            const double v = double(y) / height;
            const int r = 170 + int(50 * qSin(6 * u + seed) * qCos(4 * v)) + grain;
            const int g = 120 + int(40 * qSin(5 * v + 2 * u + seed)) + grain;
            const int b = 110 + int(45 * qCos(7 * u - 3 * v + seed)) + grain;
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

inline QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", quality);
    return data;
}

// The mole of the history benchmarks, on view slot 2 of every examination.
constexpr int MoleSlot = 2;
constexpr int MoleX = 150;
constexpr int MoleY = 80;

// A case's mole followed up through `examinations` examinations (one a day), with three
// 1600 x 1200 pictures and their results texts in each, on a 400 x 300 photo view.
inline void followMole(DermoDatabase& db, int caseId, int examinations)
{
    // Each examination on a day of its own; the clock stays with the database.
    auto day = std::make_shared<int>(0);
    db.setClock([day] { return QDateTime(QDate(2020, 1, 1).addDays((*day)++), QTime(10, 0)); });
    const QByteArray view = jpeg(photo(400, 300, 1), 100);
    const QByteArray picture = jpeg(photo(1600, 1200, 2), 92);
    QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
    connection.transaction();
    db.moleTolerance = 0;
    for (int e = 0; e < examinations; ++e) {
        const QString exam = db.addExamination(caseId);
        setUpStored(db.writeViewsToDatabase(caseId, exam, MoleSlot, view), "writeViewsToDatabase");
        for (int p = 0; p < 3; ++p) {
            setUpStored(db.writeFileToDatabase(
                            caseId, exam, MoleSlot, MoleX, MoleY, QStringLiteral("e%1p%2.jpg").arg(e).arg(p), picture),
                "writeFileToDatabase");
            setUpStored(db.writeFileToDatabase(
                            caseId, exam, MoleSlot, MoleX, MoleY, QStringLiteral("e%1p%2.txt").arg(e).arg(p), "r"),
                "writeFileToDatabase");
        }
        setUpStored(db.writeFlags(caseId, exam, MoleSlot, MoleX, MoleY, e == examinations - 1 ? 4 : 1), "writeFlags");
    }
    connection.commit();
}
}
