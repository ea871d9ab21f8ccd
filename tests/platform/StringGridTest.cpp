#include "platform/StringGrid.h"
#include "platform/Fonts.h"
#include "support/Benutzer.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using benutzer::editorSchliessen;
using benutzer::einfuegen;
using benutzer::offenerEditor;
using platform::StringGrid;

namespace {

// Every grid here runs under Qt's model checker: a change the model announces in a way a view
// cannot follow aborts the test program.
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Grid rows that read as text so a failing comparison says which cell went wrong.
QString label(int col, int row)
{
    return QStringLiteral("c%1r%2").arg(col).arg(row);
}

void fill(StringGrid& grid)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, label(c, r));
    }
}

TEST(StringGridCells, RowAndColumnCountsKeepOneNonFixedLine)
{
    struct Case
    {
        bool columns;
        int fixed;
        int requested;
        int expected;
    };
    const Case cases[] = {
        {false, 0, 0, 1}, {false, 0, -3, 1}, {false, 1, 0, 2}, {false, 1, 1, 2},
        {false, 1, 2, 2}, {false, 0, 7, 7},  {false, 1, 7, 7}, {true, 0, 0, 1},
        {true, 1, 0, 2},  {true, 1, 1, 2},   {true, 1, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.columns ? "cols" : "rows") << " fixed " << c.fixed << " set " << c.requested);
        StringGrid grid;
        const QAbstractItemModelTester checker(grid.model(), fatal);
        if (c.columns) {
            grid.setFixedCols(c.fixed);
            grid.setColCount(c.requested);
            EXPECT_EQ(grid.colCount(), c.expected);
            EXPECT_EQ(grid.model()->columnCount(), c.expected - c.fixed);
        } else {
            grid.setFixedRows(c.fixed);
            grid.setRowCount(c.requested);
            EXPECT_EQ(grid.rowCount(), c.expected);
            EXPECT_EQ(grid.model()->rowCount(), c.expected - c.fixed);
        }
    }
}

TEST(StringGridCells, ResizingKeepsTheRemainingCells)
{
    StringGrid grid;
    const QAbstractItemModelTester checker(grid.model(), fatal);
    grid.setColCount(4);
    grid.setRowCount(4);
    fill(grid);

    grid.setColCount(2);
    grid.setRowCount(3);
    grid.setColCount(5);
    grid.setRowCount(5);

    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
            EXPECT_EQ(grid.cell(c, r), c < 2 && r < 3 ? label(c, r) : QString());
        }
    }
}

TEST(StringGridCells, OutsideTheGridReadsEmptyAndIgnoresWrites)
{
    StringGrid grid;
    const QAbstractItemModelTester checker(grid.model(), fatal);
    grid.setColCount(3);
    grid.setRowCount(3);
    fill(grid);

    const QPoint outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {3, 3}, {-1, -1}};
    for (const QPoint& p : outside) {
        SCOPED_TRACE(testing::Message() << "cell " << p.x() << "," << p.y());
        grid.setCell(p.x(), p.y(), "x");
        EXPECT_EQ(grid.cell(p.x(), p.y()), QString());
    }
    EXPECT_TRUE(grid.rowCells(3).isEmpty());
    grid.setRowText(-1, "a,b");
    grid.setRowText(3, "a,b");
    grid.clearRow(3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.cell(c, r), label(c, r));
    }
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.colCount(), 3);
}

TEST(StringGridCells, FixedRowAndColumnAreTheHeaders)
{
    StringGrid grid;
    const QAbstractItemModelTester checker(grid.model(), fatal);
    grid.setColCount(4);
    grid.setRowCount(5);
    fill(grid);
    QAbstractItemModel* model = grid.model();

    ASSERT_EQ(model->rowCount(), 4);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), label(1, 1));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), label(1, 0));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), label(3, 0));
    EXPECT_EQ(model->headerData(3, Qt::Vertical).toString(), label(0, 4));
    EXPECT_FALSE(grid.horizontalHeader()->isHidden());
    EXPECT_FALSE(grid.verticalHeader()->isHidden());

    // A title written later shows at once.
    QSignalSpy titles(model, &QAbstractItemModel::headerDataChanged);
    grid.setCell(2, 0, "Kosten");
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Kosten");

    grid.setFixedRows(0);
    grid.setFixedCols(0);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), label(0, 0));
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);
}

TEST(StringGridRows, SetRowTextFillsCellsInOrder)
{
    struct Case
    {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"a,b", {"a", "b", "", ""}},         {"a,,c", {"a", " ", "c", ""}},
        {"a,", {"a", " ", "", ""}},          {"a,b,c,d,e,f", {"a", "b", "c", "d"}},
        {"\"x y\",z", {"x y", "z", "", ""}}, {"", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StringGrid grid;
        const QAbstractItemModelTester checker(grid.model(), fatal);
        grid.setColCount(4);
        grid.setRowCount(3);
        grid.setRowCells(1, {"old", "old", "old", "old"});
        grid.setRowText(1, QString::fromUtf8(c.text));
        EXPECT_EQ(grid.rowCells(1), c.expected);
        EXPECT_EQ(grid.rowCells(0), QStringList({"", "", "", ""}));
    }
}

TEST(StringGridRows, SetRowCellsFollowsTheSameRuleAndRowTextReadsItBack)
{
    StringGrid grid;
    const QAbstractItemModelTester checker(grid.model(), fatal);
    grid.setColCount(4);
    grid.setRowCount(3);
    grid.setRowCells(2, {"1", "", "a b", "d", "dropped"});
    EXPECT_EQ(grid.rowCells(2), QStringList({"1", " ", "a b", "d"}));

    grid.setRowText(1, "x,\"y z\"");
    EXPECT_EQ(grid.rowText(1), "x,\"y z\",,");

    grid.clearRow(2);
    EXPECT_EQ(grid.rowCells(2), QStringList({"", "", "", ""}));
}

// A grid on screen, 8 columns by 12 rows with a title row and a number column, current cell (1,1).
class ShownGrid : public testing::Test
{
protected:
    void SetUp() override
    {
        grid.setColCount(8);
        grid.setRowCount(12);
        grid.resize(420, 220);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // The centre of a cell in viewport coordinates, where the view takes its mouse events.
    QPoint inViewport(int col, int row) const
    {
        const QRect rect = grid.cellRect(col, row);
        EXPECT_FALSE(rect.isEmpty()) << "cell " << col << "," << row << " is not on screen";
        return rect.center() - grid.viewport()->pos();
    }

    void click(int col, int row, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(grid.viewport(), button, modifiers, inViewport(col, row));
    }

    StringGrid grid;
    std::unique_ptr<QAbstractItemModelTester> checker =
        std::make_unique<QAbstractItemModelTester>(grid.model(), fatal);
};

// Records every cell entry with the cell that was current while it ran.
struct CellEntries
{
    struct Entry
    {
        QPoint target;
        QPoint currentMeanwhile;
    };

    explicit CellEntries(StringGrid& grid, bool allow = true)
    {
        m_connection = QObject::connect(
            &grid, &StringGrid::selectCell, &grid, [this, &grid, allow](int col, int row, bool* can) {
                entries.push_back({QPoint(col, row), QPoint(grid.col(), grid.row())});
                *can = allow;
            });
    }
    ~CellEntries() { QObject::disconnect(m_connection); }
    CellEntries(const CellEntries&) = delete;
    CellEntries& operator=(const CellEntries&) = delete;

    std::vector<Entry> entries;

private:
    QMetaObject::Connection m_connection;
};

QPoint current(const StringGrid& grid)
{
    return QPoint(grid.col(), grid.row());
}

struct Move
{
    const char* name;
    std::function<void(StringGrid&, std::function<void(int, int)>)> run;
    QPoint target;
};

// Every way a user or the program moves from (1,1) to another cell.
std::vector<Move> movesFromFirstCell()
{
    const auto key = [](Qt::Key k) {
        return [k](StringGrid& grid, std::function<void(int, int)>) { QTest::keyClick(&grid, k); };
    };
    return {
        {"mouse click", [](StringGrid&, std::function<void(int, int)> click) { click(3, 2); }, {3, 2}},
        {"arrow down", key(Qt::Key_Down), {1, 2}},
        {"arrow right", key(Qt::Key_Right), {2, 1}},
        {"tab", key(Qt::Key_Tab), {2, 1}},
        {"end", key(Qt::Key_End), {7, 1}},
        {"setRow", [](StringGrid& grid, std::function<void(int, int)>) { grid.setRow(4); }, {1, 4}},
        {"setCol", [](StringGrid& grid, std::function<void(int, int)>) { grid.setCol(3); }, {3, 1}},
    };
}

TEST_F(ShownGrid, FreshGridStartsOnTheFirstNonFixedCell)
{
    EXPECT_EQ(current(grid), QPoint(1, 1));
}

TEST_F(ShownGrid, CellEntryRunsBeforeEachMoveWhileTheOldCellIsCurrent)
{
    for (const Move& move : movesFromFirstCell()) {
        SCOPED_TRACE(move.name);
        grid.setSelection(1, 1);
        CellEntries log(grid);
        move.run(grid, [this](int col, int row) { click(col, row); });
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].target, move.target);
        EXPECT_EQ(log.entries[0].currentMeanwhile, QPoint(1, 1));
        EXPECT_EQ(current(grid), move.target);
    }
}

TEST_F(ShownGrid, RefusedMoveLeavesTheCurrentCell)
{
    for (const Move& move : movesFromFirstCell()) {
        SCOPED_TRACE(move.name);
        grid.setSelection(1, 1);
        CellEntries log(grid, false);
        move.run(grid, [this](int col, int row) { click(col, row); });
        EXPECT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(current(grid), QPoint(1, 1));
        const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.at(0), grid.currentIndex());
    }
}

TEST_F(ShownGrid, NoCellEntryWithoutAMoveToAnotherDataCell)
{
    struct Case
    {
        const char* name;
        std::function<void()> run;
        QPoint after;
    };
    const Case cases[] = {
        {"setSelection", [this] { grid.setSelection(3, 4); }, {3, 4}},
        {"setRow to the current row", [this] { grid.setRow(1); }, {1, 1}},
        {"setRow to the title row", [this] { grid.setRow(0); }, {1, 1}},
        {"setCol to the number column", [this] { grid.setCol(0); }, {1, 1}},
        {"click on a title",
         [this] {
             QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                               QPoint(grid.columnViewportPosition(2) + 5, 5));
         },
         {1, 1}},
        {"click on a number",
         [this] {
             QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {},
                               QPoint(5, grid.rowViewportPosition(3) + 5));
         },
         {1, 1}},
        {"right click on another cell", [this] { click(3, 3, Qt::RightButton); }, {1, 1}},
        {"right click on the current cell", [this] { click(1, 1, Qt::RightButton); }, {1, 1}},
        {"arrow up from the first row", [this] { QTest::keyClick(&grid, Qt::Key_Up); }, {1, 1}},
        {"arrow left from the first column", [this] { QTest::keyClick(&grid, Qt::Key_Left); }, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setSelection(1, 1);
        CellEntries log(grid);
        c.run();
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(current(grid), c.after);
        const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.at(0), grid.currentIndex());
    }
}

TEST_F(ShownGrid, EveryLeftClickOnTheCurrentCellIsACellEntry)
{
    struct Case
    {
        const char* name;
        std::function<void()> run;
        bool allow;
    };
    const Case cases[] = {
        {"click", [this] { click(1, 1); }, true},
        {"ctrl click", [this] { click(1, 1, Qt::LeftButton, Qt::ControlModifier); }, true},
        {"refused click", [this] { click(1, 1); }, false},
        // The second press of a double click is the double click, not another entry.
        {"double click",
         [this] {
             // Through the window, so the events come as the window system delivers a double click.
             QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {},
                                grid.viewport()->mapTo(&grid, inViewport(1, 1)));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setSelection(1, 1);
        CellEntries log(grid, c.allow);
        c.run();
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].target, QPoint(1, 1));
        EXPECT_EQ(current(grid), QPoint(1, 1));
        const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.at(0), grid.currentIndex());
    }
}

TEST_F(ShownGrid, MouseDownComesFirstInGridCoordinates)
{
    QStringList events;
    QPoint pressedAt;
    QObject::connect(
        &grid, &StringGrid::mouseDown, &grid,
        [&](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            events << QStringLiteral("mouseDown %1").arg(button == Qt::LeftButton ? "left" : "other");
            pressedAt = QPoint(x, y);
        });
    QObject::connect(&grid, &StringGrid::selectCell, &grid, [&](int col, int row, bool*) {
        events << QStringLiteral("selectCell %1,%2").arg(col).arg(row);
    });
    QObject::connect(&grid, &StringGrid::doubleClicked, &grid, [&] { events << "doubleClicked"; });

    click(3, 2);
    EXPECT_EQ(events, QStringList({"mouseDown left", "selectCell 3,2"}));
    EXPECT_EQ(grid.mouseToCell(pressedAt.x(), pressedAt.y()), QPoint(3, 2));

    events.clear();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, inViewport(3, 2));
    EXPECT_TRUE(events.contains("doubleClicked"));
    EXPECT_FALSE(grid.isEditorOpen()) << "editing is off";

    // A press on a title is a press in the grid's title row.
    events.clear();
    const QRect title = grid.cellRect(4, 0);
    ASSERT_FALSE(title.isEmpty());
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      title.center() - grid.horizontalHeader()->viewport()->mapTo(&grid, QPoint(0, 0)));
    EXPECT_EQ(events, QStringList({"mouseDown left"}));
    EXPECT_EQ(grid.mouseToCell(pressedAt.x(), pressedAt.y()), QPoint(4, 0));
}

TEST_F(ShownGrid, DraggingDoesNotWalkTheCurrentCell)
{
    CellEntries log(grid);
    const QPoint from = inViewport(1, 1);
    const QPoint to = inViewport(4, 3);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), grid.viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &drag);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    ASSERT_EQ(log.entries.size(), 1u) << "the press alone";
    EXPECT_EQ(log.entries[0].target, QPoint(1, 1));
    EXPECT_EQ(current(grid), QPoint(1, 1));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(ShownGrid, KeyPressDiscardsCharactersTypedIntoTheEditor)
{
    grid.setEditingEnabled(true);
    QObject::connect(&grid, &StringGrid::keyPress, &grid, [](QChar* ch) {
        if (!ch->isDigit() && *ch != QChar(8))
            *ch = QChar();
    });
    QStringList seenAtEachEdit;
    QObject::connect(&grid, &StringGrid::cellEdited, &grid,
                     [&](int col, int row) { seenAtEachEdit << grid.cell(col, row); });

    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.isEditorOpen());
    QLineEdit* line = offenerEditor(&grid);
    ASSERT_NE(line, nullptr);

    const struct
    {
        char typed;
        const char* cellAfter;
    } keys[] = {{'1', "1"}, {'2', "12"}, {'a', "12"}, {'3', "123"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.typed);
        QTest::keyClick(line, k.typed);
        EXPECT_TRUE(grid.isEditorOpen());
        EXPECT_EQ(grid.cell(1, 1), k.cellAfter);
        EXPECT_EQ(line->text(), k.cellAfter);
    }
    EXPECT_EQ(seenAtEachEdit, QStringList({"1", "12", "123"}));

    ASSERT_TRUE(editorSchliessen(&grid));
    EXPECT_EQ(grid.cell(1, 1), "123");

    // A discarded character typed on the grid opens no editor.
    QTest::keyClick(&grid, 'x');
    EXPECT_FALSE(grid.isEditorOpen());
    EXPECT_EQ(grid.cell(1, 1), "123");
}

TEST_F(ShownGrid, TypingOnTheGridOpensTheEditorWithThatCharacter)
{
    grid.setEditingEnabled(true);
    grid.setCell(2, 3, "old");
    grid.setSelection(2, 3);
    int keyDowns = 0;
    int keyPresses = 0;
    std::vector<QPoint> takenUp;
    QObject::connect(&grid, &StringGrid::keyDown, &grid, [&](int*, Qt::KeyboardModifiers) { ++keyDowns; });
    QObject::connect(&grid, &StringGrid::keyPress, &grid, [&](QChar*) { ++keyPresses; });
    QObject::connect(&grid, &StringGrid::getEditText, &grid,
                     [&](int col, int row) { takenUp.emplace_back(col, row); });

    QTest::keyClick(&grid, 'x');
    ASSERT_TRUE(grid.isEditorOpen());
    EXPECT_EQ(grid.cell(2, 3), "x");
    EXPECT_EQ(keyDowns, 1);
    EXPECT_EQ(keyPresses, 1);
    ASSERT_EQ(takenUp.size(), 1u);
    EXPECT_EQ(takenUp[0], QPoint(2, 3));

    QTest::keyClick(offenerEditor(&grid), 'y');
    EXPECT_EQ(grid.cell(2, 3), "xy");
    EXPECT_EQ(keyDowns, 2);
    EXPECT_EQ(keyPresses, 2);
    EXPECT_EQ(takenUp.size(), 1u) << "the editor's own keystrokes must not take the text up again";
}

TEST_F(ShownGrid, EditorKeepsItsCursorWhileWritingThrough)
{
    grid.setEditingEnabled(true);
    grid.setCell(1, 1, "ac");
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* line = offenerEditor(&grid);
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Right);
    QTest::keyClick(line, 'b');
    QTest::keyClick(line, 'x');
    EXPECT_EQ(grid.cell(1, 1), "abxc");
}

TEST_F(ShownGrid, EditorKeysThatTheEditorLeavesMoveTheGridOnce)
{
    grid.setEditingEnabled(true);
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* line = offenerEditor(&grid);
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, '7');

    int keyDowns = 0;
    QObject::connect(&grid, &StringGrid::keyDown, &grid, [&](int*, Qt::KeyboardModifiers) { ++keyDowns; });
    CellEntries log(grid);
    QTest::keyClick(line, Qt::Key_Down);

    EXPECT_EQ(keyDowns, 1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].target, QPoint(1, 2));
    EXPECT_EQ(current(grid), QPoint(1, 2));
    EXPECT_FALSE(grid.isEditorOpen());
    EXPECT_EQ(grid.cell(1, 1), "7");
}

TEST_F(ShownGrid, KeyHandlersSwallowAndReplaceKeys)
{
    grid.setEditingEnabled(true);
    QObject::connect(&grid, &StringGrid::keyDown, &grid, [](int* key, Qt::KeyboardModifiers) {
        if (*key == Qt::Key_Down || *key == Qt::Key_Q)
            *key = 0;
    });
    QObject::connect(&grid, &StringGrid::keyPress, &grid, [](QChar* ch) { *ch = ch->toUpper(); });
    CellEntries log(grid);

    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(current(grid), QPoint(1, 1));

    QTest::keyClick(&grid, 'q');
    EXPECT_FALSE(grid.isEditorOpen());

    QTest::keyClick(&grid, 'a');
    ASSERT_TRUE(grid.isEditorOpen());
    QTest::keyClick(offenerEditor(&grid), 'q');
    QTest::keyClick(offenerEditor(&grid), 'b');
    EXPECT_EQ(grid.cell(1, 1), "AB");
}

TEST_F(ShownGrid, BackspaceIsATypedCharacterAHandlerCanDiscard)
{
    grid.setEditingEnabled(true);
    grid.setCell(1, 1, "12");
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* line = offenerEditor(&grid);
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_End);

    std::vector<QChar> typed;
    auto discard = QObject::connect(&grid, &StringGrid::keyPress, &grid, [&](QChar* ch) {
        typed.push_back(*ch);
        *ch = QChar();
    });
    QTest::keyClick(line, Qt::Key_Backspace);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0], QChar(8));
    EXPECT_EQ(line->text(), "12");
    EXPECT_EQ(grid.cell(1, 1), "12");

    QObject::disconnect(discard);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(grid.cell(1, 1), "1");
}

TEST_F(ShownGrid, LineBreaksEnteringTheEditorBecomeBlanks)
{
    struct Case
    {
        const char* name;
        std::function<void(QLineEdit*)> enter;
        QString cellAfter;
    };
    const Case cases[] = {
        {"pasted", [](QLineEdit* line) { einfuegen(line, "a\r\nb\nc\r"); }, "xa  b c "},
        {"pasted over the selection",
         [](QLineEdit* line) {
             QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
             einfuegen(line, "\n[Abschnitt]\n");
         },
         " [Abschnitt] "},
        {"committed by an input method",
         [](QLineEdit* line) {
             QInputMethodEvent commit;
             commit.setCommitString("d\r\ne");
             QApplication::sendEvent(line, &commit);
         },
         "xd  e"},
    };
    grid.setEditingEnabled(true);
    QStringList seenAtEachEdit;
    QObject::connect(&grid, &StringGrid::cellEdited, &grid,
                     [&](int col, int row) { seenAtEachEdit << grid.cell(col, row); });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seenAtEachEdit.clear();
        grid.setCell(1, 1, "x");
        QTest::keyClick(&grid, Qt::Key_F2);
        QLineEdit* line = offenerEditor(&grid);
        ASSERT_NE(line, nullptr);
        QTest::keyClick(line, Qt::Key_End);

        c.enter(line);
        EXPECT_EQ(line->text(), c.cellAfter);
        EXPECT_EQ(grid.cell(1, 1), c.cellAfter) << "the cell follows the editor at once";
        QTest::keyClick(line, 'z');
        EXPECT_EQ(grid.cell(1, 1), c.cellAfter + 'z') << "the cursor stays behind the inserted text";
        ASSERT_TRUE(editorSchliessen(&grid));
        EXPECT_EQ(grid.cell(1, 1), c.cellAfter + 'z');
        ASSERT_FALSE(seenAtEachEdit.isEmpty());
        for (const QString& seen : seenAtEachEdit)
            EXPECT_FALSE(seen.contains(u'\r') || seen.contains(u'\n')) << seen.toStdString();
    }
}

TEST_F(ShownGrid, EditorOpensOnlyWhereEditingIsEnabled)
{
    struct Trigger
    {
        const char* name;
        std::function<void()> run;
    };
    const Trigger triggers[] = {
        {"F2", [this] { QTest::keyClick(&grid, Qt::Key_F2); }},
        {"Enter", [this] { QTest::keyClick(&grid, Qt::Key_Return); }},
        {"typed character", [this] { QTest::keyClick(&grid, 'z'); }},
        {"double click",
         [this] { QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, inViewport(1, 1)); }},
    };
    // Typing must not jump to a cell that starts with the character either.
    grid.setCell(1, 4, "zebra");
    for (const bool enabled : {false, true}) {
        for (const Trigger& trigger : triggers) {
            SCOPED_TRACE(testing::Message() << trigger.name << (enabled ? " enabled" : " disabled"));
            grid.setSelection(1, 1);
            grid.setCell(1, 1, "kept");
            grid.setEditingEnabled(enabled);
            EXPECT_EQ(grid.model()->flags(grid.currentIndex()).testFlag(Qt::ItemIsEditable), enabled);
            trigger.run();
            EXPECT_EQ(grid.isEditorOpen(), enabled);
            EXPECT_EQ(current(grid), QPoint(1, 1));
            if (!enabled) {
                EXPECT_EQ(grid.cell(1, 1), "kept");
            }
            ASSERT_TRUE(editorSchliessen(&grid));
        }
    }
}

TEST_F(ShownGrid, EditingFollowsTheCellEntryHandler)
{
    // Only the third column may be edited, as a window switches it on entering each cell.
    QObject::connect(&grid, &StringGrid::selectCell, &grid,
                     [this](int col, int, bool*) { grid.setEditingEnabled(col == 3); });
    QObject::connect(&grid, &StringGrid::getEditText, &grid, [this](int col, int row) {
        grid.setCell(col, row, QStringLiteral("prepared %1").arg(row));
    });

    click(3, 2);
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.isEditorOpen());
    EXPECT_EQ(offenerEditor(&grid)->text(), "prepared 2");
    QTest::keyClick(offenerEditor(&grid), Qt::Key_Right);
    QTest::keyClick(offenerEditor(&grid), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([this] { return current(grid) == QPoint(4, 2); }));
    EXPECT_FALSE(grid.isEditorOpen());

    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_FALSE(grid.isEditorOpen());
}

TEST_F(ShownGrid, ColumnWidthsHideAndShowAndOutliveBulkChanges)
{
    grid.setColWidth(2, -1);
    grid.setColWidth(3, 0);
    grid.setColWidth(4, 50);
    grid.setColWidth(0, 30);

    const auto check = [this] {
        EXPECT_EQ(grid.colWidth(2), -1);
        EXPECT_EQ(grid.colWidth(3), 0);
        EXPECT_EQ(grid.colWidth(4), 50);
        EXPECT_TRUE(grid.isColumnHidden(1));
        EXPECT_TRUE(grid.isColumnHidden(2));
        EXPECT_FALSE(grid.isColumnHidden(3));
        EXPECT_EQ(grid.columnWidth(3), 50);
        EXPECT_EQ(grid.verticalHeader()->width(), 30);
        EXPECT_TRUE(grid.cellRect(2, 1).isEmpty());
        EXPECT_TRUE(grid.cellRect(3, 0).isEmpty());
        EXPECT_EQ(grid.cellRect(4, 1).width(), 50);
        EXPECT_EQ(grid.cellRect(0, 1).width(), 30);
    };
    check();

    grid.beginUpdate();
    grid.setRowCount(40);
    grid.setColCount(10);
    grid.setColWidth(8, -1);
    grid.setColWidth(9, 40);
    fill(grid);
    grid.endUpdate();
    check();
    EXPECT_TRUE(grid.isColumnHidden(7));
    EXPECT_EQ(grid.columnWidth(8), 40);

    grid.setColCount(12);
    check();

    grid.setColWidth(2, 70);
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidth(1), 70);

    grid.setColWidth(0, -1);
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
}

TEST_F(ShownGrid, ColumnsTakeADraggedWidthOnlyWhereSizingIsOn)
{
    const struct
    {
        const char* name;
        bool sizing;
        int after;
    } cases[] = {{"sizing off", false, 64}, {"sizing on", true, 104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setColWidth(2, 64);
        grid.setColWidth(4, 0);
        grid.setColumnSizing(c.sizing);
        benutzer::spalteZiehen(&grid, 2, 40);
        EXPECT_EQ(grid.colWidth(2), c.after);
        EXPECT_EQ(grid.cellRect(2, 1).width(), c.after);
        // The dragged width outlives a change of the grid's shape; a hidden column stays hidden.
        grid.setRowCount(15);
        grid.beginUpdate();
        grid.setColCount(8);
        grid.endUpdate();
        EXPECT_EQ(grid.cellRect(2, 1).width(), c.after);
        EXPECT_TRUE(grid.cellRect(4, 1).isEmpty());
        EXPECT_EQ(grid.colWidth(4), 0);
    }
}

TEST_F(ShownGrid, ViewFollowsChangesMadeOnTheModelAlone)
{
    platform::StringGridModel& cells = grid.gridModel();
    grid.setSelection(2, 3);

    cells.setGridCols(10);
    EXPECT_EQ(grid.colCount(), 10);
    EXPECT_EQ(grid.colWidth(9), 64) << "a new column has the default width";
    EXPECT_EQ(grid.columnWidth(8), 64);

    grid.setColWidth(9, -1);
    cells.beginUpdate();
    cells.setGridRows(30);
    cells.setGridCols(12);
    cells.setCell(11, 29, "unten");
    cells.endUpdate();
    EXPECT_TRUE(grid.isColumnHidden(8)) << "widths outlive the model's reset";
    EXPECT_EQ(grid.columnWidth(10), 64);
    EXPECT_EQ(current(grid), QPoint(2, 3)) << "the reset keeps the current cell";
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(2, 1));

    // Widths set while the model holds back its announcements show when its bracket closes.
    cells.beginUpdate();
    grid.setColWidth(3, 90);
    cells.endUpdate();
    EXPECT_EQ(grid.columnWidth(2), 90);

    cells.setFixedCols(0);
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.model()->columnCount(), 12);
    EXPECT_EQ(current(grid), QPoint(0, 1)) << "a new layout starts at the top-left cell";
    EXPECT_EQ(grid.columnWidth(3), 90) << "widths stay with their grid column";
}

TEST_F(ShownGrid, RowHeightIsUniformAndFixed)
{
    grid.setDefaultRowHeight(26);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    for (int r = 1; r < grid.rowCount(); ++r)
        EXPECT_EQ(grid.rowHeight(r - 1), 26);
    grid.setRowCount(30);
    EXPECT_EQ(grid.rowHeight(28), 26);
    EXPECT_EQ(grid.cellRect(1, 1).height(), 26);
    EXPECT_EQ(grid.cellRect(1, 0).height(), 26) << "the title row";
}

TEST_F(ShownGrid, RowsAreNeverLowerThanTheirFontNeeds)
{
    for (const int pixel : {12, 20, 30}) {
        SCOPED_TRACE(pixel);
        QFont schrift = grid.font();
        schrift.setPixelSize(pixel);
        grid.setFont(schrift);
        grid.setDefaultRowHeight(8);
        // The row holds its grid line below the text.
        const int noetig = platform::rowHeightFor(schrift) + 1;
        EXPECT_EQ(grid.cellRect(1, 1).height(), noetig);
        EXPECT_EQ(grid.cellRect(1, 0).height(), noetig) << "the title row";
    }
    // A row set higher than that keeps its height.
    grid.setDefaultRowHeight(80);
    EXPECT_EQ(grid.cellRect(1, 1).height(), 80);
}

TEST_F(ShownGrid, ScrollingReportsTopLeftChanged)
{
    grid.setRowCount(200);
    grid.setColCount(30);
    QSignalSpy topLeft(&grid, &StringGrid::topLeftChanged);
    EXPECT_EQ(grid.topRow(), 1);

    ASSERT_TRUE(QTest::qWaitFor([this] { return grid.verticalScrollBar()->maximum() > 100; }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid.horizontalScrollBar()->maximum() > 3; }));
    grid.verticalScrollBar()->setValue(10);
    EXPECT_EQ(topLeft.count(), 1);
    EXPECT_GT(grid.topRow(), 1);
    EXPECT_TRUE(grid.cellRect(1, 1).isEmpty()) << "scrolled out of sight";
    const QRect top = grid.cellRect(1, grid.topRow());
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top.top(), grid.viewport()->y());

    grid.horizontalScrollBar()->setValue(3);
    EXPECT_EQ(topLeft.count(), 2);
}

TEST_F(ShownGrid, DrawCellFollowsEachPaintedDataCell)
{
    std::vector<std::pair<QPoint, QRect>> drawn;
    QObject::connect(&grid, &StringGrid::drawCell, &grid,
                     [&](QPainter* painter, int col, int row, const QRect& rect) {
                         ASSERT_NE(painter, nullptr);
                         drawn.emplace_back(QPoint(col, row), rect);
                     });
    grid.viewport()->repaint();

    ASSERT_FALSE(drawn.empty());
    bool sawFirst = false;
    for (const auto& [cell, rect] : drawn) {
        EXPECT_GE(cell.x(), 1);
        EXPECT_GE(cell.y(), 1);
        if (cell == QPoint(1, 1)) {
            sawFirst = true;
            EXPECT_EQ(rect, grid.visualRect(grid.model()->index(0, 0)));
        }
    }
    EXPECT_TRUE(sawFirst);
}

TEST_F(ShownGrid, BulkLoadOfTenThousandRowsResetsOnce)
{
    // The checker walks every cell after a reset; the time measured here is the grid's own.
    checker.reset();
    grid.setColCount(14);
    grid.setSelection(2, 3);
    QAbstractItemModel* model = grid.model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    // The processor time of this thread, which does all the grid's work here: other test programs
    // running at the same time take nothing from it, as they would from the wall-clock time.
    const auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    const qint64 start = cpuMs();
    grid.beginUpdate();
    grid.setRowCount(10001);
    for (int r = 1; r <= 10000; ++r) {
        for (int c = 0; c < 14; ++c)
            grid.setCell(c, r, QString::number(r * 14 + c));
    }
    grid.endUpdate();
    grid.viewport()->repaint();
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid.verticalScrollBar()->maximum() > 9000; }));
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.viewport()->repaint();
    const qint64 elapsed = cpuMs() - start;

    EXPECT_LT(elapsed, 500);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model->rowCount(), 10000);
    EXPECT_EQ(model->data(model->index(9999, 12)).toString(), QString::number(10000 * 14 + 13));
    EXPECT_EQ(current(grid), QPoint(2, 3));
    EXPECT_EQ(grid.currentIndex(), model->index(2, 1)) << "the view shows the same current cell";
    EXPECT_GT(grid.topRow(), 9900);
}

TEST(StringGridUpdates, BracketsNestAndResetOnceAtTheEnd)
{
    StringGrid grid;
    const QAbstractItemModelTester checker(grid.model(), fatal);
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    grid.beginUpdate();
    grid.beginUpdate();
    grid.setCell(1, 1, "a");
    grid.setRowCount(20);
    grid.endUpdate();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(grid.model()->rowCount(), 4) << "the view keeps its shape until the bracket closes";
    grid.endUpdate();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid.model()->rowCount(), 19);
    EXPECT_EQ(grid.cell(1, 1), "a");
}

TEST(StringGridUpdates, SingleChangesAreAnnouncedSmall)
{
    StringGrid grid;
    const QAbstractItemModelTester checker(grid.model(), fatal);
    QAbstractItemModel* model = grid.model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

    grid.setCell(2, 3, "x");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model->index(2, 1));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model->index(2, 1));

    grid.setRowCount(9);
    EXPECT_EQ(inserted.count(), 1);
    grid.setRowCount(3);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(model->rowCount(), 2);
}

// A model that lives elsewhere: the grids show it as it stands and leave it whole when they go.
TEST(StringGridShownModel, GridsShowAModelTheyDoNotOwn)
{
    platform::StringGridModel cells;
    const QAbstractItemModelTester checker(&cells, fatal);
    cells.beginUpdate();
    cells.setFixedRows(1);
    cells.setFixedCols(1);
    cells.setGridCols(14);
    cells.setGridRows(3);
    cells.setCell(2, 0, "Maßnahme");
    cells.setCell(2, 2, "Leitung");
    cells.endUpdate();

    auto first = std::make_unique<StringGrid>(cells);
    EXPECT_EQ(&first->gridModel(), &cells);
    EXPECT_EQ(first->model(), &cells);
    EXPECT_EQ(first->colCount(), 14) << "the grid takes the model's shape, not a shape of its own";
    EXPECT_EQ(first->rowCount(), 3);
    EXPECT_EQ(first->cell(2, 2), "Leitung");
    EXPECT_EQ(current(*first), QPoint(1, 1));

    {
        StringGrid second(cells);
        second.setSelection(2, 2);
        second.setColWidth(2, 300);
        EXPECT_EQ(current(*first), QPoint(1, 1)) << "each grid keeps its own current cell";
        EXPECT_EQ(first->colWidth(2), 64) << "and its own column widths";

        second.setCell(3, 2, "Meier");
        EXPECT_EQ(first->cell(3, 2), "Meier") << "a write through one grid is the model's";
        EXPECT_EQ(first->model()->data(first->model()->index(1, 2)).toString(), "Meier");
    }
    EXPECT_EQ(cells.cell(3, 2), "Meier") << "a grid that goes leaves the model whole";

    cells.setGridRows(6);
    cells.setCell(1, 5, "ISMS.1.A1");
    EXPECT_EQ(first->rowCount(), 6) << "the remaining grid follows the model";
    EXPECT_EQ(first->cell(1, 5), "ISMS.1.A1");

    first.reset();
    cells.setGridRows(2);
    cells.setCell(2, 1, "allein");
    EXPECT_EQ(cells.gridRows(), 2);
    EXPECT_EQ(cells.cell(2, 1), "allein");
    EXPECT_EQ(cells.cell(2, 0), "Maßnahme");
}

// Whatever changes the rows' count or height, every row of a grid whose height follows its rows
// shows whole, with nothing to scroll.
TEST(StringGridHeight, AGridWhoseHeightFollowsItsRowsShowsEveryRowWhole)
{
    const struct
    {
        const char* was;
        std::function<void(platform::StringGrid&)> aendern;
    } faelle[] = {
        {"as made", [](platform::StringGrid&) {}},
        {"more rows", [](platform::StringGrid& g) { g.setRowCount(9); }},
        {"fewer rows", [](platform::StringGrid& g) { g.setRowCount(2); }},
        {"higher rows", [](platform::StringGrid& g) { g.setDefaultRowHeight(30); }},
        {"a larger font", [](platform::StringGrid& g) { g.setFont(platform::pixelFont("Arial", 24)); }},
        {"a title row", [](platform::StringGrid& g) { g.setFixedRows(1); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        platform::StringGrid grid;
        grid.setColCount(2);
        grid.setFixedRows(0);
        grid.setFixedCols(1);
        grid.setRowCount(6);
        grid.setDefaultRowHeight(18);
        grid.setColWidth(0, 100);
        grid.setColWidth(1, 100);
        grid.setGeometry(0, 0, 220, 50);
        grid.setHeightFollowsRows();
        fall.aendern(grid);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

        const int letzte = grid.rowCount() - 1 - grid.fixedRows();
        EXPECT_EQ(grid.rowAt(0), 0);
        EXPECT_EQ(grid.rowViewportPosition(letzte) + grid.rowHeight(letzte), grid.viewport()->height());
        EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    }
}

} // namespace
