/*
 * Supplies an item view with a line edit for an item's EditRole text; the delegate adds no fields
 * of its own, so nothing about an edit is kept here between calls.
 */
#pragma once
#include <QItemDelegate>

// The frameless in-place editor of a thumbnail's file name.
class ThumbnailDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ThumbnailDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};
