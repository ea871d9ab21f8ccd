#include "StringGridModel.h"

#include "CommaText.h"

#include <algorithm>

namespace platform {

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    resizeStorage(1, 1);
    m_shownRows = 1;
    m_shownCols = 1;
}

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownCols;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return cell(gridCol(index), gridRow(index));
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setCell(gridCol(index), gridRow(index), value.toString());
    return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_fixedRows > 0 ? cell(section + m_fixedCols, 0) : QString();
    return m_fixedCols > 0 ? cell(0, section + m_fixedRows) : QString();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_editingEnabled)
        result |= Qt::ItemIsEditable;
    return result;
}

QString StringGridModel::cell(int col, int row) const
{
    return contains(col, row) ? at(col, row) : QString();
}

void StringGridModel::setCell(int col, int row, const QString& text)
{
    if (!contains(col, row))
        return;
    QString& target = at(col, row);
    if (target == text)
        return;
    target = text;
    announceCell(col, row);
}

QStringList StringGridModel::rowCells(int row) const
{
    QStringList result;
    if (row < 0 || row >= m_rows)
        return result;
    result.reserve(m_cols);
    for (int c = 0; c < m_cols; ++c)
        result.append(at(c, row));
    return result;
}

void StringGridModel::setRowCells(int row, const QStringList& cells)
{
    if (row < 0 || row >= m_rows)
        return;
    for (int c = 0; c < m_cols; ++c) {
        if (c < cells.size())
            at(c, row) = cells[c].isEmpty() ? QStringLiteral(" ") : cells[c];
        else
            at(c, row).clear();
    }
    announceRow(row);
}

QString StringGridModel::rowText(int row) const
{
    if (row < 0 || row >= m_rows)
        return toCommaText(QStringList());
    // Straight from the storage: a plan save turns every row into text.
    return toCommaText(std::span<const QString>(&at(0, row), std::size_t(m_cols)));
}

void StringGridModel::setRowText(int row, const QString& commaText)
{
    setRowCells(row, fromCommaText(commaText));
}

void StringGridModel::clearRow(int row)
{
    setRowCells(row, QStringList());
}

void StringGridModel::setGridRows(int rows)
{
    rows = std::max(rows, m_fixedRows + 1);
    if (rows == m_rows)
        return;
    if (isUpdating()) {
        resizeStorage(m_cols, rows);
        m_changedInUpdate = true;
        return;
    }
    const int shown = rows - m_fixedRows;
    if (shown > m_shownRows) {
        beginInsertRows(QModelIndex(), m_shownRows, shown - 1);
        resizeStorage(m_cols, rows);
        m_shownRows = shown;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), shown, m_shownRows - 1);
        resizeStorage(m_cols, rows);
        m_shownRows = shown;
        endRemoveRows();
    }
}

void StringGridModel::setGridCols(int cols)
{
    cols = std::max(cols, m_fixedCols + 1);
    if (cols == m_cols)
        return;
    if (isUpdating()) {
        resizeStorage(cols, m_rows);
        m_changedInUpdate = true;
    } else {
        const int shown = cols - m_fixedCols;
        if (shown > m_shownCols) {
            beginInsertColumns(QModelIndex(), m_shownCols, shown - 1);
            resizeStorage(cols, m_rows);
            m_shownCols = shown;
            endInsertColumns();
        } else {
            beginRemoveColumns(QModelIndex(), shown, m_shownCols - 1);
            resizeStorage(cols, m_rows);
            m_shownCols = shown;
            endRemoveColumns();
        }
    }
    emit gridColsChanged(m_cols);
}

template <typename Change> void StringGridModel::reshape(Change change)
{
    if (isUpdating()) {
        change();
        m_changedInUpdate = true;
        return;
    }
    // The view must hear of the reset before the fixed lines move, or it would read its old
    // indexes through the new mapping.
    beginResetModel();
    change();
    m_shownRows = m_rows - m_fixedRows;
    m_shownCols = m_cols - m_fixedCols;
    m_changedInUpdate = false;
    endResetModel();
}

void StringGridModel::setFixedRows(int rows)
{
    rows = std::clamp(rows, 0, 1);
    if (rows == m_fixedRows)
        return;
    reshape([this, rows] {
        m_fixedRows = rows;
        if (m_rows <= m_fixedRows)
            resizeStorage(m_cols, m_fixedRows + 1);
    });
}

void StringGridModel::setFixedCols(int cols)
{
    cols = std::clamp(cols, 0, 1);
    if (cols == m_fixedCols)
        return;
    const int colsBefore = m_cols;
    reshape([this, cols] {
        m_fixedCols = cols;
        if (m_cols <= m_fixedCols)
            resizeStorage(m_fixedCols + 1, m_rows);
    });
    if (m_cols != colsBefore)
        emit gridColsChanged(m_cols);
}

void StringGridModel::beginUpdate()
{
    ++m_updateDepth;
}

bool StringGridModel::endUpdate()
{
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return false;
    const bool reset = m_changedInUpdate;
    if (reset)
        reshape([] {});
    emit updateEnded();
    return reset;
}

QModelIndex StringGridModel::cellIndex(int col, int row) const
{
    if (!contains(col, row) || col < m_fixedCols || row < m_fixedRows)
        return QModelIndex();
    return index(row - m_fixedRows, col - m_fixedCols);
}

void StringGridModel::resizeStorage(int cols, int rows)
{
    if (cols == m_cols) {
        m_cells.resize(std::size_t(rows) * std::size_t(cols));
    } else {
        std::vector<QString> cells(std::size_t(rows) * std::size_t(cols));
        const int keptRows = std::min(rows, m_rows);
        const int keptCols = std::min(cols, m_cols);
        for (int r = 0; r < keptRows; ++r) {
            for (int c = 0; c < keptCols; ++c)
                cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(at(c, r));
        }
        m_cells = std::move(cells);
    }
    m_rows = rows;
    m_cols = cols;
}

void StringGridModel::announceRow(int row)
{
    if (isUpdating()) {
        m_changedInUpdate = true;
        return;
    }
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, 0, m_shownCols - 1);
        return;
    }
    const int viewRow = row - m_fixedRows;
    if (viewRow >= m_shownRows)
        return;
    emit dataChanged(index(viewRow, 0), index(viewRow, m_shownCols - 1), {Qt::DisplayRole, Qt::EditRole});
    if (m_fixedCols > 0)
        emit headerDataChanged(Qt::Vertical, viewRow, viewRow);
}

void StringGridModel::announceCell(int col, int row)
{
    if (isUpdating()) {
        m_changedInUpdate = true;
        return;
    }
    if (row < m_fixedRows && col < m_fixedCols)
        return;
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
    } else if (col < m_fixedCols) {
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    } else {
        const QModelIndex changed = index(row - m_fixedRows, col - m_fixedCols);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

} // namespace platform
