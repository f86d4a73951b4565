#pragma once
#include <QHeaderView>
#include <QVector>

// The results table's row header. Qt works out the header's width afresh whenever a row is
// added, from the texts of its first and last hundred rows, each measured by the style; one
// more measurement appended makes that a good part of its cost. Here each row's size is
// measured once and kept while its text, the font and the style stay as they are: a row
// added at the end leaves the others' sizes, and the width comes out as Qt's own.
class RowNumberHeader : public QHeaderView
{
public:
    explicit RowNumberHeader(QWidget* parent = nullptr);
    ~RowNumberHeader() override;

    void setModel(QAbstractItemModel* model) override;
    // Whether the event may change how large a text is measured (font, style, direction).
    static bool changesTextSizes(const QEvent* event);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    void forget() { m_sizes.clear(); }
    // Disconnects the handlers of the model's changes.
    void letModelGo();
    void rowsAdding(const QModelIndex& parent, int first, int last);

    mutable QVector<QSize> m_sizes;   // by row; an invalid size is not measured yet
    QVector<QMetaObject::Connection> m_connections;
};
