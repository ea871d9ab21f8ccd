#pragma once

#include <QStyledItemDelegate>

namespace platform {

class StringGrid;

// Paints the grid's cells and runs its in-place editor: a line edit that writes its text into
// the cell at every keystroke and passes every key through the grid's key events first.
class StringGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit StringGridDelegate(StringGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StringGrid* m_grid;
    bool m_replaying = false;
};

} // namespace platform
