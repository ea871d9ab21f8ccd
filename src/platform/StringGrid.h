#pragma once

#include "StringGridModel.h"

#include <QPainter>
#include <QStringList>
#include <QTableView>
#include <vector>

class QKeyEvent;

namespace platform {

class StringGridDelegate;

// A string grid in the manner of the old window platform: cells addressed (column, row); the
// first FixedRows rows and FixedCols columns are data like every other cell (titles, running
// numbers) but are shown as headers and can never become current. Shown through model/view:
// one model reset per bulk change, no widget or signal per cell. The cells live in the model;
// work on the cells alone (loading, saving, sorting) goes to gridModel(), and the grid follows
// whatever the model announces: its column widths, headers and current cell.
// A new grid has 5 columns and 5 rows, one fixed row and one fixed column, columns 64 pixels
// wide and rows 24 high, as the old grid had. Only 0 or 1 fixed rows and columns are kept.
// A grid may instead show a model that lives elsewhere (the cells of a document the window only
// shows): it takes the model as it stands and leaves it behind when it goes.
class StringGrid : public QTableView
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget* parent = nullptr);
    // Shows `model` without owning it: the grid neither reshapes nor deletes it, so the model
    // must outlive the grid. Column widths and the current cell stay the grid's own.
    explicit StringGrid(StringGridModel& model, QWidget* parent = nullptr);
    ~StringGrid() override;

    // The grid's cells. Everything below that reads or writes cells passes straight to it.
    StringGridModel& gridModel() { return *m_model; }
    const StringGridModel& gridModel() const { return *m_model; }

    // Cells. Reading outside the grid gives an empty text; writing outside is ignored.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int rowCount() const;
    int colCount() const;
    // Growing adds empty cells; shrinking drops rows or columns; the other cells keep their text.
    // A grid without fixed rows keeps at least one row; with fixed rows at least FixedRows + 1.
    // The same holds for columns.
    void setRowCount(int rows);
    void setColCount(int cols);

    int fixedRows() const;
    int fixedCols() const;
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // Column widths in pixels; -1 and 0 hide the column.
    int colWidth(int col) const;
    // Every column's width, in column order, as a printout of the grid takes them.
    QList<int> colWidths() const;
    void setColWidth(int col, int width);
    // Whether the user may drag the widths of the shown data columns at their titles' edges;
    // a dragged width is the column's width from then on. Off for a new grid.
    bool columnSizing() const;
    void setColumnSizing(bool enabled);
    // Rows are never lower than the grid's font needs for its tallest and deepest letters.
    void setDefaultRowHeight(int height);
    // From now on the grid is exactly as high as its title row and all its rows with its frame,
    // whatever its rows, their height and its font: for a short list that must never scroll.
    void setHeightFollowsRows();

    // The cells of one row, and the row as comma text. Setting a row's text clears the row and
    // fills its cells from the fields in order: an empty field becomes a single blank and fields
    // beyond the column count are dropped.
    QStringList rowCells(int row) const;
    void setRowCells(int row, const QStringList& cells);
    QString rowText(int row) const;
    void setRowText(int row, const QString& commaText);
    void clearRow(int row);

    // The current cell. Setting Row or Col runs the cell entry (selectCell) first, as a user's
    // move does; the move is skipped when the handler refuses it.
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);
    // Makes (col, row) the current cell and the whole selection without a cell entry.
    void setSelection(int col, int row);
    // The left column of the selection.
    int selectionLeft() const;

    // In-place editing of the current cell, switched per cell by the program.
    bool editingEnabled() const;
    void setEditingEnabled(bool enabled);

    // The rectangle of a cell in the grid's own client coordinates (the view's frame included);
    // an empty rectangle for a hidden cell or one scrolled out of sight.
    QRect cellRect(int col, int row) const;
    // The cell (x = col, y = row) under a point in the grid's own coordinates, as mouseDown
    // reports them; -1 for a coordinate that hits no column or row.
    QPoint mouseToCell(int x, int y) const;
    int topRow() const;
    // Bulk changes: between beginUpdate and endUpdate cell writes reset the view once, at the end.
    void beginUpdate();
    void endUpdate();

    // The text of the open in-place editor is in the cell at every keystroke.
    bool isEditorOpen() const;

signals:
    // A cell is about to become current; the old cell is still current while it runs.
    // Fires for every left click on a data cell (the current one included), for keyboard moves
    // and setRow/setCol that change the cell, and never for setSelection.
    void selectCell(int col, int row, bool* canSelect);
    // After a cell was painted by the grid, so a handler can paint over it; rect is in the
    // painter's coordinates.
    void drawCell(QPainter* painter, int col, int row, const QRect& rect);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void doubleClicked();
    // A key went down in the grid or its editor; set *key to 0 to swallow it.
    void keyDown(int* key, Qt::KeyboardModifiers modifiers);
    // A character was typed into the grid or its editor (Backspace counts as QChar(8)); set *key
    // to QChar() to discard it, or to another character to type that one instead.
    void keyPress(QChar* key);
    void topLeftChanged();
    // The in-place editor takes up the text of a cell.
    void getEditText(int col, int row);
    // The in-place editor changed a cell's text (each keystroke).
    void cellEdited(int col, int row);

public:
    // Typing never jumps to a cell by its text: the old grid only moved on navigation keys.
    void keyboardSearch(const QString& search) override;

protected:
    // The view's own selection by rectangle stays reachable beside setSelection(col, row).
    using QTableView::setSelection;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class StringGridDelegate;

    // `shown` is a model that lives elsewhere, or none for a model of the grid's own.
    StringGrid(StringGridModel* shown, QWidget* parent);

    enum class KeyFate
    {
        Swallowed,
        Unchanged,
        Replaced
    };

    // Runs keyDown and keyPress for a key that went down in the grid or its editor. On Replaced,
    // *key and *text hold what a handler put in place of the key.
    KeyFate routeKey(const QKeyEvent* event, int* key, QString* text);
    // A key the editor did not take travels on to the grid; it ran its key events there already.
    bool keyCameFromEditor(const QKeyEvent* event);
    // Runs selectCell for a move to another cell; true when the move may go ahead.
    bool enterCell(const QModelIndex& target);
    void moveCurrentTo(int col, int row);
    void editorTextEdited(const QModelIndex& index, const QString& text);
    void emitMouseDown(const QMouseEvent* event, const QWidget* source);
    // The model's announcements: its column count, a reset of the view's shape.
    void followGridCols(int cols);
    void followReset();
    // Column widths, header sizes and visibility, after any change to the view's shape.
    void applyLayout();
    // The grid's height, for a grid whose height follows its rows.
    void fitHeightToRows();
    // The height of the rows whose text is set in `font`: the title row's may differ.
    int effectiveRowHeight(const QFont& font) const;
    void applyColWidth(int col);
    // A width the user dragged at a title's edge.
    void followDraggedWidth(int column, int oldWidth, int newWidth);
    // A model reset forgets the current cell; the grid keeps it as the old grid did.
    void restoreCurrent();

    StringGridModel* m_model;
    StringGridDelegate* m_delegate;
    std::vector<int> m_colWidths;
    int m_rowHeight = 24;
    int m_currentCol = 1;
    int m_currentRow = 1;
    // The fixed lines the current cell was placed for; a new layout starts at the top left.
    int m_placedFixedRows = 0;
    int m_placedFixedCols = 0;
    const QKeyEvent* m_propagatedKey = nullptr;
    // While the grid hands a key to the editor it just opened, which must not run it again.
    bool m_forwardingKey = false;
    bool m_moveRefused = false;
    bool m_columnSizing = false;
    bool m_heightFollowsRows = false;
    // While a mouse button is down on the titles: a width that changes then is the user's.
    bool m_sizingByMouse = false;
};

} // namespace platform
