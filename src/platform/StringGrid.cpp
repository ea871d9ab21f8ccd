#include "StringGrid.h"

#include "Fonts.h"
#include "StringGridDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace platform {

namespace {

constexpr int defaultColWidth = 64;
constexpr int defaultColCount = 5;
constexpr int defaultRowCount = 5;

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The character a key types, as the old grid's key press saw it: printable text, and Backspace
// as character 8; navigation and control keys type nothing.
QChar typedChar(int key, const QString& text)
{
    if (key == Qt::Key_Backspace)
        return QChar(8);
    if (text.size() != 1)
        return QChar();
    const QChar c = text.at(0);
    return c.unicode() >= 0x20 && c.unicode() != 0x7f ? c : QChar();
}

// The fixed cells' row or column. The grid gives it a fixed height (the title row) or width (the
// title column) whenever it shows it. The table view asks for its size hint at every change of
// its shape and keeps the answer within the title's minimum and maximum, so across a fixed title
// the answer is the fixed size; the plain header would find it by measuring the text of up to
// two hundred titles each time.
class Titelleiste : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return QSize(length(), maximumHeight());
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return QSize(maximumWidth(), length());
        return QHeaderView::sizeHint();
    }
};

} // namespace

StringGrid::StringGrid(QWidget* parent) : StringGrid(nullptr, parent) {}

StringGrid::StringGrid(StringGridModel& model, QWidget* parent) : StringGrid(&model, parent) {}

StringGrid::StringGrid(StringGridModel* shown, QWidget* parent)
    : QTableView(parent), m_model(shown ? shown : new StringGridModel(this)),
      m_delegate(new StringGridDelegate(this))
{
    // In the table view's own order, the title column first: under the grid's style sheet the
    // order they are made in decides the face their text is drawn in.
    setVerticalHeader(new Titelleiste(Qt::Vertical, this));
    setHorizontalHeader(new Titelleiste(Qt::Horizontal, this));
    // Fixed from the start, as applyLayout() leaves them.
    horizontalHeader()->setFixedHeight(m_rowHeight);
    verticalHeader()->setFixedWidth(defaultColWidth);
    if (!shown) {
        m_model->setGridCols(defaultColCount);
        m_model->setGridRows(defaultRowCount);
        m_model->setFixedRows(1);
        m_model->setFixedCols(1);
    }
    m_colWidths.assign(std::size_t(m_model->gridCols()), defaultColWidth);
    m_placedFixedRows = m_model->fixedRows();
    m_placedFixedCols = m_model->fixedCols();

    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);

    // The fixed cells are plain data shown as headers: clicking them selects nothing, and
    // neither columns nor rows size themselves to their contents.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->viewport()->installEventFilter(this);
    }
    horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    viewport()->installEventFilter(this);

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &StringGrid::topLeftChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &StringGrid::topLeftChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::followDraggedWidth);
    connect(m_model, &StringGridModel::gridColsChanged, this, &StringGrid::followGridCols);
    connect(m_model, &QAbstractItemModel::modelReset, this, &StringGrid::followReset);
    // Widths set inside a bracket were kept back until the view has its final columns.
    connect(m_model, &StringGridModel::updateEnded, this, &StringGrid::applyLayout);

    applyLayout();
    restoreCurrent();
}

StringGrid::~StringGrid() = default;

QString StringGrid::cell(int col, int row) const
{
    return m_model->cell(col, row);
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    m_model->setCell(col, row, text);
}

int StringGrid::rowCount() const
{
    return m_model->gridRows();
}

int StringGrid::colCount() const
{
    return m_model->gridCols();
}

void StringGrid::setRowCount(int rows)
{
    m_model->setGridRows(rows);
}

void StringGrid::setColCount(int cols)
{
    m_model->setGridCols(cols);
}

int StringGrid::fixedRows() const
{
    return m_model->fixedRows();
}

int StringGrid::fixedCols() const
{
    return m_model->fixedCols();
}

void StringGrid::setFixedRows(int rows)
{
    m_model->setFixedRows(rows);
}

void StringGrid::setFixedCols(int cols)
{
    m_model->setFixedCols(cols);
}

int StringGrid::colWidth(int col) const
{
    return col >= 0 && col < int(m_colWidths.size()) ? m_colWidths[std::size_t(col)] : 0;
}

QList<int> StringGrid::colWidths() const
{
    QList<int> breiten;
    for (int c = 0; c < colCount(); ++c)
        breiten.append(colWidth(c));
    return breiten;
}

void StringGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= int(m_colWidths.size()))
        return;
    m_colWidths[std::size_t(col)] = width;
    if (m_model->isUpdating())
        return;
    if (col < fixedCols())
        applyLayout();
    else
        applyColWidth(col);
}

bool StringGrid::columnSizing() const
{
    return m_columnSizing;
}

void StringGrid::setColumnSizing(bool enabled)
{
    m_columnSizing = enabled;
    horizontalHeader()->setSectionResizeMode(enabled ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void StringGrid::setDefaultRowHeight(int height)
{
    if (height <= 0)
        return;
    m_rowHeight = height;
    if (!m_model->isUpdating())
        applyLayout();
}

int StringGrid::effectiveRowHeight(const QFont& font) const
{
    // A row's height holds its grid line.
    return std::max(m_rowHeight, rowHeightFor(font) + (showGrid() ? 1 : 0));
}

QStringList StringGrid::rowCells(int row) const
{
    return m_model->rowCells(row);
}

void StringGrid::setRowCells(int row, const QStringList& cells)
{
    m_model->setRowCells(row, cells);
}

QString StringGrid::rowText(int row) const
{
    return m_model->rowText(row);
}

void StringGrid::setRowText(int row, const QString& commaText)
{
    m_model->setRowText(row, commaText);
}

void StringGrid::clearRow(int row)
{
    m_model->clearRow(row);
}

int StringGrid::row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->gridRow(current) : m_currentRow;
}

int StringGrid::col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->gridCol(current) : m_currentCol;
}

void StringGrid::setRow(int row)
{
    const QModelIndex target = m_model->cellIndex(col(), row);
    if (!target.isValid() || target == currentIndex())
        return;
    if (enterCell(target))
        moveCurrentTo(col(), row);
}

void StringGrid::setCol(int col)
{
    const QModelIndex target = m_model->cellIndex(col, row());
    if (!target.isValid() || target == currentIndex())
        return;
    if (enterCell(target))
        moveCurrentTo(col, row());
}

void StringGrid::setSelection(int col, int row)
{
    moveCurrentTo(col, row);
}

int StringGrid::selectionLeft() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return col();
    const auto left =
        std::min_element(selected.begin(), selected.end(),
                         [](const QModelIndex& a, const QModelIndex& b) { return a.column() < b.column(); });
    return m_model->gridCol(*left);
}

bool StringGrid::editingEnabled() const
{
    return m_model->editingEnabled();
}

void StringGrid::setEditingEnabled(bool enabled)
{
    m_model->setEditingEnabled(enabled);
}

QRect StringGrid::cellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount())
        return QRect();
    const QRect area = viewport()->geometry();

    int x = 0;
    int width = 0;
    if (col < fixedCols()) {
        if (verticalHeader()->isHidden())
            return QRect();
        x = verticalHeader()->x();
        width = verticalHeader()->width();
    } else {
        const int column = col - fixedCols();
        if (column >= m_model->columnCount() || isColumnHidden(column))
            return QRect();
        x = area.x() + columnViewportPosition(column);
        width = columnWidth(column);
        if (x + width <= area.left() || x > area.right())
            return QRect();
    }

    int y = 0;
    int height = 0;
    if (row < fixedRows()) {
        if (horizontalHeader()->isHidden())
            return QRect();
        y = horizontalHeader()->y();
        height = horizontalHeader()->height();
    } else {
        const int r = row - fixedRows();
        if (r >= m_model->rowCount() || isRowHidden(r))
            return QRect();
        y = area.y() + rowViewportPosition(r);
        height = rowHeight(r);
        if (y + height <= area.top() || y > area.bottom())
            return QRect();
    }
    return QRect(x, y, width, height);
}

QPoint StringGrid::mouseToCell(int x, int y) const
{
    const QRect area = viewport()->geometry();
    const QRect rowTitles = verticalHeader()->isHidden() ? QRect() : verticalHeader()->geometry();
    const QRect colTitles = horizontalHeader()->isHidden() ? QRect() : horizontalHeader()->geometry();

    int col = -1;
    if (fixedCols() > 0 && x >= rowTitles.left() && x <= rowTitles.right()) {
        col = 0;
    } else if (x >= area.left() && x <= area.right()) {
        const int column = columnAt(x - area.x());
        col = column < 0 ? -1 : column + fixedCols();
    }

    int row = -1;
    if (fixedRows() > 0 && y >= colTitles.top() && y <= colTitles.bottom()) {
        row = 0;
    } else if (y >= area.top() && y <= area.bottom()) {
        const int r = rowAt(y - area.y());
        row = r < 0 ? -1 : r + fixedRows();
    }
    return QPoint(col, row);
}

int StringGrid::topRow() const
{
    const int first = rowAt(0);
    return std::max(first, 0) + fixedRows();
}

void StringGrid::beginUpdate()
{
    m_model->beginUpdate();
}

void StringGrid::endUpdate()
{
    m_model->endUpdate();
}

bool StringGrid::isEditorOpen() const
{
    return state() == QAbstractItemView::EditingState;
}

void StringGrid::keyboardSearch(const QString& search)
{
    Q_UNUSED(search);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (keyCameFromEditor(event)) {
        QTableView::keyPressEvent(event);
        return;
    }

    int key = event->key();
    QString text = event->text();
    const KeyFate fate = routeKey(event, &key, &text);
    if (fate == KeyFate::Swallowed) {
        event->accept();
        return;
    }
    QKeyEvent replacement(event->type(), key, event->modifiers(), text, event->isAutoRepeat(),
                          ushort(event->count()));
    QKeyEvent* effective = fate == KeyFate::Replaced ? &replacement : event;

    // Enter opens the editor on the current cell as F2 does; Qt leaves it to the application.
    if (isReturn(key) && state() != QAbstractItemView::EditingState && currentIndex().isValid() &&
        edit(currentIndex(), QAbstractItemView::EditKeyPressed, nullptr)) {
        event->accept();
        return;
    }

    m_forwardingKey = true;
    m_moveRefused = false;
    QTableView::keyPressEvent(effective);
    m_forwardingKey = false;
    // A refused move still used the key: left ignored, Tab would come round a second time as a
    // focus change and run the cell entry again.
    event->setAccepted(effective->isAccepted() || m_moveRefused);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    emitMouseDown(event, viewport());
    const QModelIndex target = indexAt(event->position().toPoint());
    // Only the left button moves the current cell, as in the old grid, so a context menu acts
    // on the cell that was current.
    if (event->button() != Qt::LeftButton || !target.isValid()) {
        event->accept();
        return;
    }
    // Every click is a cell entry, on the current cell too: a click on the entry that is current
    // already must still do what a click on it does (jump, place a list), as in the old grid.
    if (!enterCell(target)) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    // A drag would move the current cell from cell to cell without a cell entry.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    emitMouseDown(event, viewport());
    emit doubleClicked();
    const QModelIndex target = indexAt(event->position().toPoint());
    // The press before it made the cell current unless a handler refused it; only the current
    // cell may open its editor.
    if (event->button() == Qt::LeftButton && target.isValid() && target == currentIndex())
        QTableView::mouseDoubleClickEvent(event);
    else
        event->accept();
}

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    // Without a current cell there is nothing to leave (the view picks a first cell on focus).
    if (!target.isValid() || !currentIndex().isValid() || target == currentIndex())
        return target;
    const int col = m_model->gridCol(target);
    const int row = m_model->gridRow(target);
    if (!enterCell(target)) {
        m_moveRefused = true;
        return currentIndex();
    }
    return m_model->cellIndex(col, row);
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    // Exactly one cell is selected at any time: the current one. A Ctrl+click must not clear it.
    if (!index.isValid() || (event && event->type() == QEvent::MouseButtonRelease))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        m_currentCol = m_model->gridCol(current);
        m_currentRow = m_model->gridRow(current);
    }
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::KeyPress) {
        m_propagatedKey = static_cast<QKeyEvent*>(event);
    } else if (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()) {
        // The fixed cells belong to the grid: a press on them is a press in the grid.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            emitMouseDown(static_cast<QMouseEvent*>(event), static_cast<QWidget*>(watched));
        if (watched == horizontalHeader()->viewport()) {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
                m_sizingByMouse = true;
            else if (event->type() == QEvent::MouseButtonRelease)
                m_sizingByMouse = false;
        }
        if (event->type() == QEvent::MouseButtonDblClick)
            emit doubleClicked();
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A larger font needs higher rows.
    if (event->type() == QEvent::FontChange && !m_model->isUpdating())
        applyLayout();
}

StringGrid::KeyFate StringGrid::routeKey(const QKeyEvent* event, int* key, QString* text)
{
    *key = event->key();
    *text = event->text();
    emit keyDown(key, event->modifiers());
    if (*key == 0)
        return KeyFate::Swallowed;
    KeyFate fate = KeyFate::Unchanged;
    if (*key != event->key()) {
        // A handler that puts another key in place (Enter as Tab, say) means its navigation,
        // not the character of the key that was pressed.
        text->clear();
        fate = KeyFate::Replaced;
    }

    const QChar typed = typedChar(*key, *text);
    if (typed.isNull())
        return fate;
    QChar ch = typed;
    emit keyPress(&ch);
    if (ch.isNull())
        return KeyFate::Swallowed;
    if (ch != typed) {
        if (ch == QChar(8)) {
            *key = Qt::Key_Backspace;
            *text = QString(ch);
        } else {
            *key = ch.toUpper().unicode();
            *text = QString(ch);
        }
        fate = KeyFate::Replaced;
    }
    return fate;
}

bool StringGrid::keyCameFromEditor(const QKeyEvent* event)
{
    if (event != m_propagatedKey)
        return false;
    m_propagatedKey = nullptr;
    return true;
}

bool StringGrid::enterCell(const QModelIndex& target)
{
    bool canSelect = true;
    emit selectCell(m_model->gridCol(target), m_model->gridRow(target), &canSelect);
    return canSelect;
}

void StringGrid::moveCurrentTo(int col, int row)
{
    const QModelIndex target = m_model->cellIndex(col, row);
    if (target.isValid())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

void StringGrid::editorTextEdited(const QModelIndex& index, const QString& text)
{
    if (!index.isValid())
        return;
    const int col = m_model->gridCol(index);
    const int row = m_model->gridRow(index);
    m_model->setCell(col, row, text);
    emit cellEdited(col, row);
}

void StringGrid::emitMouseDown(const QMouseEvent* event, const QWidget* source)
{
    const QPoint at = source->mapTo(this, event->position().toPoint());
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void StringGrid::followGridCols(int cols)
{
    m_colWidths.resize(std::size_t(cols), defaultColWidth);
    if (!m_model->isUpdating())
        applyLayout();
}

void StringGrid::followReset()
{
    m_colWidths.resize(std::size_t(m_model->gridCols()), defaultColWidth);
    if (m_model->fixedRows() != m_placedFixedRows || m_model->fixedCols() != m_placedFixedCols) {
        // A new layout starts at the top-left cell, as the old grid did.
        m_placedFixedRows = m_model->fixedRows();
        m_placedFixedCols = m_model->fixedCols();
        m_currentRow = m_placedFixedRows;
        m_currentCol = m_placedFixedCols;
    }
    applyLayout();
    restoreCurrent();
}

void StringGrid::applyLayout()
{
    verticalHeader()->setDefaultSectionSize(effectiveRowHeight(font()));
    horizontalHeader()->setVisible(fixedRows() > 0);
    horizontalHeader()->setFixedHeight(effectiveRowHeight(horizontalHeader()->font()));
    const int titleWidth = colWidth(0);
    verticalHeader()->setVisible(fixedCols() > 0 && titleWidth > 0);
    if (titleWidth > 0)
        verticalHeader()->setFixedWidth(titleWidth);
    for (int col = fixedCols(); col < colCount(); ++col)
        applyColWidth(col);
    fitHeightToRows();
}

void StringGrid::setHeightFollowsRows()
{
    if (m_heightFollowsRows)
        return;
    m_heightFollowsRows = true;
    // Rows added or taken away without a reset change the height too.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &StringGrid::fitHeightToRows);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &StringGrid::fitHeightToRows);
    fitHeightToRows();
}

void StringGrid::fitHeightToRows()
{
    if (!m_heightFollowsRows)
        return;
    const int titel = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    setFixedHeight(2 * frameWidth() + titel + verticalHeader()->length());
}

void StringGrid::applyColWidth(int col)
{
    const int column = col - fixedCols();
    if (column < 0 || column >= m_model->columnCount())
        return;
    const int width = m_colWidths[std::size_t(col)];
    if (width <= 0) {
        setColumnHidden(column, true);
    } else {
        setColumnHidden(column, false);
        setColumnWidth(column, width);
    }
}

void StringGrid::followDraggedWidth(int column, int oldWidth, int newWidth)
{
    Q_UNUSED(oldWidth);
    // The grid's own layout resizes sections too (showing, hiding, a reset); those widths come
    // from m_colWidths already and must not be written back.
    if (!m_columnSizing || !m_sizingByMouse || newWidth <= 0)
        return;
    const int col = column + fixedCols();
    if (col >= 0 && col < int(m_colWidths.size()))
        m_colWidths[std::size_t(col)] = newWidth;
}

void StringGrid::restoreCurrent()
{
    const int row = std::clamp(m_currentRow, fixedRows(), rowCount() - 1);
    const int col = std::clamp(m_currentCol, fixedCols(), colCount() - 1);
    moveCurrentTo(col, row);
}

} // namespace platform
