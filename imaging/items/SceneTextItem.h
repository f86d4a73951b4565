#pragma once
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QTextLayout>

#include <memory>

// A text of an item drawn over an image, painted as QGraphicsSimpleTextItem paints it. Qt
// lays the text out (shaping every glyph) at each paint; here the layout is kept until the
// text or the font changes, so repainting thousands of measurement labels stays cheap.
class SceneTextItem : public QGraphicsSimpleTextItem
{
public:
    using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::unique_ptr<QTextLayout> m_layout;
    QString m_layoutText;
    QFont m_layoutFont;
};
