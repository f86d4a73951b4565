// MeasurementsScene: the still-image adjustment pipeline and the colour map. The pixel
// work lives in ImageAdjustment and ColorMap; this part chooses sources and shows results.
#include "imaging/scene/MeasurementsScene.h"

#include "framework/ui/Trace.h"
#include "imaging/processing/ColorMap.h"
#include "imaging/processing/ImageAdjustment.h"
#include "imaging/processing/ImageManipulation.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>

// Still-image adjustments and the colour map.

QGraphicsPixmapItem* MeasurementsScene::pictureItem() const
{
    const QList<QGraphicsItem*> all = QGraphicsScene::items(Qt::DescendingOrder);
    return all.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPixmapItem*>(all.last());
}

void MeasurementsScene::storeBackground()
{
    CV_TRACE();
    QGraphicsPixmapItem* picture = pictureItem();
    if (!picture)
        return;
    picture->setTransform(QTransform());
    picture->setTransformationMode(Qt::SmoothTransformation);
    // Grey and indexed pictures come out of the pixmap in other formats.
    basePicture = ImageAdjustment::toPipelineFormat(picture->pixmap().toImage());
}

void MeasurementsScene::flipH(int)
{
    CV_TRACE();
    QGraphicsPixmapItem* picture = pictureItem();
    if (!picture)
        return;
    // Mirrored top to bottom; a second call restores the picture.
    QTransform transform = picture->transform();
    transform.translate(0, height());
    transform.scale(1, -1);
    picture->setTransform(transform);
}

void MeasurementsScene::flipV(int)
{
    CV_TRACE();
    QGraphicsPixmapItem* picture = pictureItem();
    if (!picture)
        return;
    // Mirrored left to right.
    QTransform transform = picture->transform();
    transform.translate(width(), 0);
    transform.scale(-1, 1);
    picture->setTransform(transform);
}

void MeasurementsScene::BW(int on)
{
    CV_TRACE() << on;
    QGraphicsPixmapItem* picture = pictureItem();
    if (!picture || basePicture.isNull())
        return;
    if (on) {
        processedPicture = ImageAdjustment::blackAndWhite(basePicture);
        picture->setPixmap(QPixmap::fromImage(processedPicture));
        processedInUse = true;
    } else {
        picture->setPixmap(QPixmap::fromImage(basePicture));
        processedInUse = false;
    }
}

void MeasurementsScene::clahe(int on)
{
    CV_TRACE() << on;
    // Off does nothing here: leaving the mode shows the base picture through BW(0).
    if (!on)
        return;
    QGraphicsPixmapItem* picture = pictureItem();
    if (!picture || picture->pixmap().isNull())
        return;
    const QImage enhanced = ImageManipulation::contrastWithClahe(picture->pixmap().toImage())
                                .convertToFormat(QImage::Format_RGB32);
    picture->setPixmap(QPixmap::fromImage(enhanced));
    processedPicture = enhanced;
    processedInUse = true;
}

void MeasurementsScene::changeRGB(int red, int green, int blue, int brightness, int contrast)
{
    CV_TRACE() << red << green << blue << brightness << contrast;
    QGraphicsPixmapItem* picture = pictureItem();
    const QImage& source = processedInUse ? processedPicture : basePicture;
    if (!picture || source.isNull())
        return;
    picture->setPixmap(QPixmap::fromImage(
        ImageAdjustment::changeRGB(source, red, green, blue, brightness, contrast)));
}

void MeasurementsScene::createColorMap(int levels)
{
    CV_TRACE();
    if (QGraphicsScene::items().isEmpty())
        return;
    QGraphicsPixmapItem* picture = pictureItem();
    if (!picture || basePicture.isNull())
        return;
    // Every call starts again from the base picture; above four classes there are no tints.
    levels = qBound(1, levels, 4);
    if (levels == 1) {
        picture->setPixmap(QPixmap::fromImage(basePicture));
        return;
    }
    const QVector<int> thresholds =
        ColorMap::otsuThresholds(ColorMap::greyHistogram(basePicture), levels);
    CV_TRACE() << thresholds.value(0);
    picture->setPixmap(QPixmap::fromImage(ColorMap::applyClasses(basePicture, thresholds, classColors)));
}
