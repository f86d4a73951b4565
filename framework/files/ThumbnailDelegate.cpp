/*
 * Lets the user edit an item's text in place, in a line edit laid over the whole item. The editor
 * is filled from the model's EditRole and its text goes back under the same role, so the model's
 * setData decides what a changed name leads to.
 */
#include "framework/files/ThumbnailDelegate.h"

#include <QLineEdit>

ThumbnailDelegate::ThumbnailDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* ThumbnailDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    // Transparent over the thumbnail, with a white band at the bottom where the name is.
    editor->setStyleSheet(QStringLiteral(
        "QLineEdit{border: 0px; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgba(0,0,0,0), "
        "stop: 0.9 rgba(0,0,0,0), stop: 0.91 #FFFFFF, stop:1 #FFFFFF);}"));
    editor->setAlignment(Qt::AlignBottom);
    return editor;
}

void ThumbnailDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast is unchecked: it relies on createEditor() making a QLineEdit, as does
    // setModelData().
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void ThumbnailDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void ThumbnailDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
    const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
