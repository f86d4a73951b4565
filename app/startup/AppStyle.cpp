/*
 * Adjusts three answers of the Fusion style: icons in the active state, the width of some tool
 * buttons, and the standard icons, which are looked up once and then taken from a hash. Each
 * override calls the base class for what it does not handle itself.
 */
#include "app/startup/AppStyle.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolButton>
#include <QToolBar>

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
{
}

QPixmap AppStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    // An opaque picture would cover its halo completely, so only one with an alpha channel is
    // outlined.
    if (mode != QIcon::Active || !pixmap.hasAlphaChannel())
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    QPixmap result = QPixmap::fromImage(outlined(pixmap.toImage()));
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
    const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    const QWidget* bar = widget ? widget->parentWidget() : nullptr;
    const QWidget* window = bar ? bar->parentWidget() : nullptr;
    // Only icon-only buttons lying directly on a tool bar of a top-level main window shrink; those
    // of a main window nested in another widget keep their width.
    if (type == CT_ToolButton && button && button->toolButtonStyle == Qt::ToolButtonIconOnly
        && qobject_cast<const QToolBar*>(bar) && qobject_cast<const QMainWindow*>(window) && window->isWindow())
        result.rwidth() -= 4;
    return result;
}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // What the icon is depends on nothing else: the style picks it by the direction the
    // option or the application gives.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QPair<int, bool> key(int(standardIcon), rightToLeft);
    auto found = m_standardIcons.constFind(key);
    if (found != m_standardIcons.constEnd())
        return *found;
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    m_standardIcons.insert(key, icon);
    return icon;
}

QImage AppStyle::outlined(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Widths of 16, 24 and 32 give a radius of 1, 48 gives 2 and 64 gives 3.
    const int radius = qMax(1, qRound(source.width() / 24.0));
    QImage halo(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(halo.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Each halo pixel takes the strongest alpha found within the radius, in a square
            // clipped at the picture's edges.
            int alpha = 0;
            for (int dy = qMax(0, y - radius); dy <= qMin(source.height() - 1, y + radius); ++dy) {
                const auto* near = reinterpret_cast<const QRgb*>(source.constScanLine(dy));
                for (int dx = qMax(0, x - radius); dx <= qMin(source.width() - 1, x + radius); ++dx)
                    alpha = qMax(alpha, qAlpha(near[dx]));
            }
            // White in premultiplied form: each colour equals the alpha.
            line[x] = qRgba(alpha, alpha, alpha, alpha);
        }
    }
    // The temporary painter ends with this statement, before the halo is returned.
    QPainter(&halo).drawImage(0, 0, source);
    return halo;
}
