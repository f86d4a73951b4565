/*
 * Hands received photo files to a KeptDevicePhotos on a temporary folder and checks which of them
 * come back for an examination, which is identified by database path, case id and date together.
 * Keeping a file moves it out of the receiver's folder; it is then listed with of, taken out
 * singly with remove, or dropped with its examination or case. The source files share one folder
 * and are numbered, and their contents hold the number, so a test can tell which photo it got
 * back. The keep folder is new in each test, and a second object on the same folder stands for a
 * restart.
 */
#include "modules/dermatoscopy/device/KeptDevicePhotos.h"

#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QFile>
#include <QTemporaryDir>

using Examination = KeptDevicePhotos::Examination;
// QTest::addColumn and QFETCH carry the value in a QVariant, which needs the type declared.
Q_DECLARE_METATYPE(Examination)

class TestKeptDevicePhotos : public QObject
{
    Q_OBJECT

    QTemporaryDir received;
    // Never reset, because one test object runs all functions and rows: every photo gets a new
    // name and content.
    int next = 0;
    // A file as the receiver wrote it.
    QString photo()
    {
        const QString path = received.path() + QString("/IMG_%1.JPG").arg(++next);
        writeFile(path, "jpeg " + QByteArray::number(next));
        return path;
    }

private slots:
    // A photo is the examination's alone: not another examination's, case's or database's.
    void byWholeKey_data()
    {
        QTest::addColumn<Examination>("asked");
        QTest::addColumn<bool>("found");
        const Examination kept{"/db/dermo.dbb2", 3, "01-03-2024 10.00"};
        QTest::newRow("the same") << kept << true;
        QTest::newRow("another examination") << Examination{kept.database, 3, "01-03-2024 10.01"} << false;
        // Case 13 ends in the digit of case 3, so a match on part of the id would show up here.
        QTest::newRow("another case") << Examination{kept.database, 13, kept.date} << false;
        QTest::newRow("another database") << Examination{"/other/dermo.dbb2", 3, kept.date} << false;
    }
    void byWholeKey()
    {
        QFETCH(Examination, asked);
        QFETCH(bool, found);
        QTemporaryDir home;
        const Examination kept{"/db/dermo.dbb2", 3, "01-03-2024 10.00"};
        KeptDevicePhotos keep(home.path() + "/device-photos");
        const QString earlier = photo();
        const QString later = photo();
        // The later photo is kept first, so the order checked below has to come from the stored
        // name and not from the order of the calls.
        QVERIFY(keep.keep(later, kept, "2024-03-01-T100501000.jpg"));
        QVERIFY(keep.keep(earlier, kept, "2024-03-01-T100500000.jpg"));
        // A kept photo is moved, not copied: nothing stays behind in the receiver's folder.
        QVERIFY(!QFile::exists(earlier));
        // A patient's pictures, in a folder of the owner's alone.
        for (const KeptDevicePhotos::Photo& photo : keep.of(kept))
            QCOMPARE(QFile::permissions(photo.path) & 0x0077, QFileDevice::Permissions());
        // 0x0077 masks the group and other bits of QFileDevice::Permissions; the owner's bits are
        // left out of the comparison.
        QCOMPARE(QFile::permissions(home.path() + "/device-photos") & 0x0077, QFileDevice::Permissions());
        // As a restart finds them: in the order they arrived.
        const QList<KeptDevicePhotos::Photo> photos = KeptDevicePhotos(home.path() + "/device-photos").of(asked);
        QCOMPARE(photos.size(), found ? 2 : 0);
        if (!found)
            return;
        QCOMPARE(photos.at(0).storedName, QStringLiteral("2024-03-01-T100500000.jpg"));
        QFile first(photos.at(0).path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        // earlier was written just before later, so its number is one less than the counter.
        QCOMPARE(first.readAll(), QByteArray("jpeg ") + QByteArray::number(next - 1));
        // The photo was listed by the second object and is removed through the first: what
        // identifies it is its place on disk, not the object that found it.
        QVERIFY(keep.remove(photos.at(0)));
        QCOMPARE(keep.of(kept).size(), 1);
    }

    // A deleted examination's or case's photos go with it, and only theirs: its date or id
    // may be given again.
    void forgetting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<bool>>("left");   // first, second examination of case 3; case 13
        QTest::newRow("examination deleted") << "examination" << QList<bool>{false, true, true};
        QTest::newRow("case deleted") << "case" << QList<bool>{false, false, true};
        // The case is opened with a list of the examination dates it has. Photos of case 3 under a
        // date not in the list go, here the first examination's.
        QTest::newRow("case opened without the first") << "opened" << QList<bool>{false, true, true};
        // An empty list forgets nothing. Taking it to mean that no examination exists would delete
        // every photo of the case.
        QTest::newRow("case opened, nothing known") << "opened empty" << QList<bool>{true, true, true};
    }
    void forgetting()
    {
        QFETCH(QString, how);
        QFETCH(QList<bool>, left);
        QTemporaryDir home;
        const QList<Examination> kept{{"/db/dermo.dbb2", 3, "01-03-2024 10.00"}, {"/db/dermo.dbb2", 3, "02-03-2024 10.00"},
            {"/db/dermo.dbb2", 13, "01-03-2024 10.00"}};
        KeptDevicePhotos keep(home.path() + "/device-photos");
        // The three examinations use the same stored name, which must not make their photos
        // collide.
        for (const Examination& examination : kept)
            QVERIFY(keep.keep(photo(), examination, "2024-03-01-T100500000.jpg"));
        if (how == "examination")
            QVERIFY(keep.forgetExamination(kept.at(0)));
        else if (how == "case")
            QVERIFY(keep.forgetCase("/db/dermo.dbb2", 3));
        else
            QVERIFY(keep.forgetOtherExaminations("/db/dermo.dbb2", 3,
                how == "opened" ? QStringList{kept.at(1).date} : QStringList()));
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(keep.of(kept.at(i)).size(), left.at(i) ? 1 : 0);
    }

    // Two photos of the same millisecond both stay; one that cannot be kept stays where it was.
    void keepingFails()
    {
        QTemporaryDir home;
        const Examination kept{"/db/dermo.dbb2", 3, "01-03-2024 10.00"};
        KeptDevicePhotos keep(home.path() + "/device-photos");
        QVERIFY(keep.keep(photo(), kept, "2024-03-01-T100500000.jpg"));
        // The same stored name in the same examination must not overwrite the first photo.
        QVERIFY(keep.keep(photo(), kept, "2024-03-01-T100500000.jpg"));
        QCOMPARE(keep.of(kept).size(), 2);
        const QString other = photo();
        // Case id 0 is refused, and so is a stored name with a path in it, which would land
        // outside the examination's folder.
        QVERIFY(!keep.keep(other, Examination{kept.database, 0, kept.date}, "2024-03-01-T100500000.jpg"));
        QVERIFY(!keep.keep(other, kept, "../2024-03-01-T100500000.jpg"));
        TmpfsMount disk(64 * 1024);
        // QSKIP ends the function here, so the checks below run where mounting is allowed.
        if (!disk.isMounted())
            QSKIP("mounting a read-only disk needs root");
        // A read-only mount also stops root, whom permission bits alone would not.
        QVERIFY(disk.makeReadOnly());
        QVERIFY(!KeptDevicePhotos(disk.path() + "/device-photos").keep(other, kept, "2024-03-01-T100500000.jpg"));
        // The photo has been through three refused calls by now and must still be where the
        // receiver put it.
        QVERIFY(QFile::exists(other));
    }
};

CORVANE_TEST_MAIN(TestKeptDevicePhotos)
#include "tst_keptdevicephotos.moc"
