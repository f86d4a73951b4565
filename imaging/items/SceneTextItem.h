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
// no selection frame. Painted on another thread than the GUI thread (a view painting its
// still picture on several), the text is laid out afresh there: a layout holds the font
// machinery of the thread that made it.
class SceneTextItem : public QAbstractGraphicsShapeItem
{
public:
    enum { Type = UserType + 1 };
    // The height of bounds that hold nothing (no text): Qt takes a rectangle with sides
    // below 1e-12 for a null one, which a scene whose views follow its changed() signal
    // takes for all of itself.
    static constexpr qreal NoArea = 1e-9;

    explicit SceneTextItem(QGraphicsItem* parent = nullptr);
    explicit SceneTextItem(const QString& text, QGraphicsItem* parent = nullptr);
    ~SceneTextItem() override;

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setFont(const QFont& font);
    QFont font() const { return m_font; }

    // Qt's item's bounds, but empty rather than null for no text (see NoArea).
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

private:
    // The text laid out, its lines stacked from the top; none for no text.
    const QTextLayout* layout() const;
    // The same with the outline `pen` as a format of the whole text, as Qt's item lays out
    // an outlined or patterned text; kept while the pen stays.
    const QTextLayout* outlinedLayout() const;
    // Lets the layout go after a change of text or font, and repaints.
    void changed();

    QString m_text;
    QFont m_font;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable std::unique_ptr<QTextLayout> m_outlined;
    mutable QPen m_outlinePen;
    mutable QRectF m_bounds;
    mutable bool m_laidOut = false;
};
