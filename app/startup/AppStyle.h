#pragma once
#include <QHash>
#include <QIcon>
#include <QPair>
#include <QProxyStyle>

// The program's style: Fusion, whose icons in the active state (the highlighted row of a
// menu, a tool button under the mouse) get a white outline, so that a blue drawing stays
// visible on the selection's blue, and whose top-level windows' tool bar buttons are a little
// narrower, so that the main window's forty tools share one row on a 1366 px screen.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    AppStyle();

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

    // The picture laid on a white halo that follows its outline, one pixel wide per 24.
    static QImage outlined(const QImage& picture);

private:
    // The standard icons made so far, by icon and direction: every dock's title buttons and
    // every dialog's buttons ask for the same few, and each is otherwise looked up in the
    // icon theme and read anew.
    mutable QHash<QPair<int, bool>, QIcon> m_standardIcons;
};
