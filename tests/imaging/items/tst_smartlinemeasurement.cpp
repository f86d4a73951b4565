/*
 * Draws a measuring line across a picture with one dark bar and checks that its ends snap to the
 * bar's edges when drawing ends. Without a picture at the bottom of the scene, or without a move,
 * the line has to stay as drawn. init() and cleanup() give each run a new scene and divert stdout
 * meanwhile; drawLine() goes through startDraw(), draw() and endDraw() in that order.
 */
#include "imaging/items/SceneTextItem.h"
#include "imaging/items/SmartLineMeasurement.h"
#include "tests/support/TestMain.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

#include <iostream>
#include <sstream>

namespace {
// 200 x 50, grey 200 with a dark bar (grey 50) over columns 80..119.
QImage barImage(QImage::Format format)
{
    // Painted in RGB32 and converted last, because setPixel() on an indexed image expects a
    // palette index and not a colour.
    QImage image(200, 50, QImage::Format_RGB32);
    image.fill(qRgb(200, 200, 200));
    for (int y = 0; y < 50; ++y)
        for (int x = 80; x < 120; ++x)
            image.setPixel(x, y, qRgb(50, 50, 50));
    return image.convertToFormat(format);
}
}

class TestSmartLineMeasurement : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;
    // Has to outlive the diversion of std::cout, which writes into this buffer between init() and
    // cleanup().
    std::ostringstream m_out;
    std::streambuf* m_oldOut = nullptr;

    // endDraw() gets a point far from the line on purpose: the end must come from the last draw(),
    // not from the release position.
    SmartLineMeasurement* drawLine(QPointF from, QPointF to)
    {
        auto* line = new SmartLineMeasurement(QPen(Qt::red), QFont(), QBrush(Qt::black), 4, m_scene);
        line->setCalibration("pixels", 1);
        line->startDraw(from);
        line->draw(to);
        line->endDraw(QPointF(-1, -1));
        return line;
    }

private slots:
    void init()
    {
        // As large as the picture, which is added at the origin, so scene coordinates equal pixel
        // columns and rows.
        m_scene = new QGraphicsScene(0, 0, 200, 50);
        m_oldOut = std::cout.rdbuf(m_out.rdbuf());   // the edge finder prints to stdout
    }
    void cleanup()
    {
        // Must happen before this object goes, or std::cout would keep pointing at a destroyed
        // buffer.
        std::cout.rdbuf(m_oldOut);
        delete m_scene;
    }

    void snapsToThePicturesEdges_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("rgb32") << int(QImage::Format_RGB32);
        QTest::newRow("argb32") << int(QImage::Format_ARGB32);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
    }
    void snapsToThePicturesEdges()
    {
        QFETCH(int, format);
        m_scene->addPixmap(QPixmap::fromImage(barImage(QImage::Format(format))));
        SmartLineMeasurement* line = drawLine({20, 25}, {180, 25});
        QCOMPARE(line->getKind(), 2);
        QCOMPARE(line->getName(), QStringLiteral("Distance 4"));
        // The bar covers columns 80 to 119, so its edges lie at 80 and 120. Four pixels of play
        // are allowed along the line, none across it.
        QVERIFY2(qAbs(line->getStart().x() - 80) <= 4, qPrintable(QString::number(line->getStart().x())));
        QVERIFY2(qAbs(line->getEnd().x() - 120) <= 4, qPrintable(QString::number(line->getEnd().x())));
        QCOMPARE(line->getStart().y(), 25.0);
        QCOMPARE(line->getEnd().y(), 25.0);
        // The snapped length may vary within that play, so the text is built from the measured
        // value, with six significant digits.
        QCOMPARE(line->getLabel()->text(),
            QStringLiteral("Distance 4: %1 pixels").arg(QString::number(line->getLength(), 'g', 6)));
        QCOMPARE(line->getLabel()->pos(), (line->getStart() + line->getEnd()) / 2);
    }

    void staysAsDrawnWithoutPicture()
    {
        // The bottom-most item is not a picture.
        m_scene->addRect(0, 0, 200, 50);
        // Items of equal z stack in the order they are added, so the rectangle must come first.
        // The picture above it is ignored and the length stays 180 - 20 = 160.
        m_scene->addPixmap(QPixmap::fromImage(barImage(QImage::Format_RGB32)));
        SmartLineMeasurement* line = drawLine({20, 25}, {180, 25});
        QCOMPARE(line->getStart(), QPointF(20, 25));
        QCOMPARE(line->getEnd(), QPointF(180, 25));
        QCOMPARE(line->getLabel()->text(), QStringLiteral("Distance 4: 160 pixels"));

        // Nothing but the line itself.
        QGraphicsScene empty;
        auto* alone = new SmartLineMeasurement(QPen(), QFont(), QBrush(), 1, &empty);
        alone->startDraw({5, 5});
        alone->draw({60, 5});
        alone->endDraw({0, 0});
        QCOMPARE(alone->getEnd(), QPointF(60, 5));
    }

    void clickWithoutMove()
    {
        m_scene->addPixmap(QPixmap::fromImage(barImage(QImage::Format_RGB32)));
        auto* line = new SmartLineMeasurement(QPen(), QFont(), QBrush(), 1, m_scene);
        line->startDraw({30, 30});
        // No draw() came between, so both ends are the pressed point; a line without length has no
        // direction to search for edges and must not move despite the picture.
        line->endDraw({30, 30});
        QCOMPARE(line->getStart(), QPointF(30, 30));
        QCOMPARE(line->getEnd(), QPointF(30, 30));
        QCOMPARE(line->getLength(), 0.0);
    }
};

CORVANE_TEST_MAIN(TestSmartLineMeasurement)
#include "tst_smartlinemeasurement.moc"
