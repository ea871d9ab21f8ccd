#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace platform {

// The cells of a string grid and the table a view sees. The grid addresses cells (col, row)
// over all rows and columns; the view sees only the non-fixed part, so its index (r, c) is the
// cell (c + fixedCols, r + fixedRows), and the fixed row and column come out as header data.
// Between beginUpdate and endUpdate changes go to the storage only and the view keeps the shape
// it was last told, so it never asks for an index that it was not announced.
// It needs no view and no QApplication, so file work can load, save and sort a bare model.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit StringGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Cells. Reading outside the grid gives an empty text; writing outside is ignored.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // The cells of one row, and the row as comma text. Setting a row clears it, then fills it
    // from the front: an empty text takes a cell as a single blank (so it still counts as
    // filled), texts beyond the last column are dropped.
    QStringList rowCells(int row) const;
    void setRowCells(int row, const QStringList& cells);
    QString rowText(int row) const;
    void setRowText(int row, const QString& commaText);
    void clearRow(int row);

    // The grid's own counts, fixed rows and columns included; rowCount and columnCount are the
    // view's, without them.
    int gridRows() const { return m_rows; }
    int gridCols() const { return m_cols; }
    // Growing adds empty cells; shrinking drops rows or columns; the other cells keep their text.
    // Both keep at least one non-fixed row or column.
    void setGridRows(int rows);
    void setGridCols(int cols);

    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    // 0 or 1; a larger count is taken as 1 since only one header row and column can show it.
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    bool editingEnabled() const { return m_editingEnabled; }
    void setEditingEnabled(bool enabled) { m_editingEnabled = enabled; }

    // Bulk changes: between beginUpdate and endUpdate cell writes reset the view once, at the end.
    // Brackets nest.
    void beginUpdate();
    // Returns true when this closed the outermost bracket and the view was reset.
    bool endUpdate();
    bool isUpdating() const { return m_updateDepth > 0; }

    // The view's index of a non-fixed cell; invalid for a fixed cell or one outside the grid.
    QModelIndex cellIndex(int col, int row) const;
    int gridCol(const QModelIndex& index) const { return index.column() + m_fixedCols; }
    int gridRow(const QModelIndex& index) const { return index.row() + m_fixedRows; }

signals:
    // The storage has this many columns now; sent at once, inside a bulk bracket too, so that
    // whatever a view keeps per column can follow before the view itself is told.
    void gridColsChanged(int cols);
    // The outermost bulk bracket closed, after the view's reset if there was one.
    void updateEnded();

private:
    bool contains(int col, int row) const { return col >= 0 && row >= 0 && col < m_cols && row < m_rows; }
    QString& at(int col, int row)
    {
        return m_cells[std::size_t(row) * std::size_t(m_cols) + std::size_t(col)];
    }
    const QString& at(int col, int row) const
    {
        return m_cells[std::size_t(row) * std::size_t(m_cols) + std::size_t(col)];
    }
    void resizeStorage(int cols, int rows);
    void announceRow(int row);
    void announceCell(int col, int row);
    // Runs a change of the grid's shape that the view can only take as a reset.
    template <typename Change> void reshape(Change change);

    std::vector<QString> m_cells;
    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    // The shape the view was last told about.
    int m_shownRows = 0;
    int m_shownCols = 0;
    int m_updateDepth = 0;
    bool m_changedInUpdate = false;
    bool m_editingEnabled = false;
};

} // namespace platform
