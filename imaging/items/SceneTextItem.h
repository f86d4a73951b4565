#pragma once
#include <QAbstractGraphicsShapeItem>
#include <QFont>
#include <QTextLayout>

#include <memory>

// A text of an item drawn over an image (a measurement's label, a count's marker, a ruler's
// numbers), bounded and painted as QGraphicsSimpleTextItem bounds and paints it. Qt's item
// lays its text out (shaping every glyph) when the text is set, only to learn its bounds,
// and again at every paint. A label follows the pointer while its item is drawn, a new text
// at every move, so here a text is laid out once, when it is first measured or painted, and
// kept until the text or the font changes. The texts are never selected or focused: there is
// no selection frame.
class SceneTextItem : public QAbstractGraphicsShapeItem
{
public:
    enum { Type = UserType + 1 };

    explicit SceneTextItem(QGraphicsItem* parent = nullptr);
    explicit SceneTextItem(const QString& text, QGraphicsItem* parent = nullptr);
    ~SceneTextItem() override;

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setFont(const QFont& font);
    QFont font() const { return m_font; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

private:
    // The text laid out, its lines stacked from the top; none for no text.
    const QTextLayout* layout() const;
    // Lets the layout go after a change of text or font, and repaints.
    void changed();

    QString m_text;
    QFont m_font;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QRectF m_bounds;
    mutable bool m_laidOut = false;
};
