/*
 * Checks Memo, a QPlainTextEdit subclass whose lines() returns the text as it wraps on screen, and
 * the signals it raises. The line tests compare lines() with the lines read back from the editor's
 * own text layout. They do this over a set of shapes, a run of widths, scroll bar policies, style
 * sheet frames and heights on both sides of the scroll bar threshold, in shown and hidden memos
 * alike. The signal tests check that mousePressed, clicked and editedByUser fire only for the
 * user's own actions, and never for changes the program makes. They also check that a NUL pasted
 * or dropped in becomes a blank.
 */
#include "platform/Memo.h"
#include "support/Benutzer.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Memo;

namespace {

// Long enough to wrap several times at every width used, and to need a scroll bar in a
// 60-pixel-high memo.
const QString absatz = QStringLiteral(
    "Die Firewall wird jeden Montag geprüft, das Protokoll kommt in den Ordner der Revision und "
    "wird dort drei Jahre lang aufbewahrt, danach gelöscht.");
// One word with no blank, wider than the 150-pixel memos, so it must be broken inside the word.
const QString langesWort = QStringLiteral("Datensicherungsverfahrensbeschreibungsunterlagenverzeichnis");

// Joins the lines with '|' in brackets and appends the count, so a failed comparison prints
// readably. It also tells no lines "[]0" from one empty line "[]1".
std::string show(const QStringList& lines)
{
    return (u'[' + lines.join(QStringLiteral("|")) + u']' + QString::number(lines.size())).toStdString();
}

// A fixed pixel size and bold weight give every memo in a test the same glyph widths, independent
// of screen resolution, so their wrap points can be compared.
QFont memoFont()
{
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// The lines the shown editor has really laid out, blanks at a wrap point left out.
QStringList displayedLines(const Memo& memo)
{
    QStringList lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        // The return value is not needed; the call makes the document layout lay out the block, so
        // block.layout() has lines to read.
        memo.document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            // Blanks are chopped only where a line wraps inside a block, so the blanks at the end
            // of a paragraph such as "  a  " are kept.
            while (i + 1 < layout->lineCount() && text.endsWith(u' '))
                text.chop(1);
            lines += text;
        }
    }
    return lines;
}

// Each shape is tried at a run of widths from its own, so some width always sits where one
// more pixel, a frame or the scroll bar moves a word to the next line.
struct Shape
{
    const char* what;
    QString text;
    int width;
    int height;
    Qt::ScrollBarPolicy scrollBar;
    QString styleSheet;
};

const Shape shapes[] = {
    {"one paragraph", absatz, 200, 300, Qt::ScrollBarAsNeeded, {}},
    {"narrow", absatz, 90, 400, Qt::ScrollBarAsNeeded, {}},
    {"taller than the memo", absatz + u'\n' + absatz, 200, 60, Qt::ScrollBarAsNeeded, {}},
    {"bar always on", absatz, 200, 300, Qt::ScrollBarAlwaysOn, {}},
    {"bar always off", absatz + u'\n' + absatz, 200, 60, Qt::ScrollBarAlwaysOff, {}},
    {"word wider than the memo", langesWort + u' ' + absatz, 150, 400, Qt::ScrollBarAsNeeded, {}},
    {"paragraphs and empty lines",
     QStringLiteral("Erste Zeile\n\n") + absatz + u'\n',
     240,
     300,
     Qt::ScrollBarAsNeeded,
     {}},
    {"style sheet frame", absatz, 200, 300, Qt::ScrollBarAsNeeded,
     QStringLiteral("QPlainTextEdit { background-color: white; border: 6px solid gray; }")},
};

// Font, scroll bar policy and style sheet are set before the size and text, so the first layout
// already uses them.
void shape(Memo& memo, const Shape& s)
{
    memo.setFont(memoFont());
    memo.setVerticalScrollBarPolicy(s.scrollBar);
    memo.setStyleSheet(s.styleSheet);
    memo.setGeometry(0, 0, s.width, s.height);
    memo.setPlainText(s.text);
}

void forEachWidth(const Shape& s, const std::function<void(int)>& check)
{
    // From s.width to s.width + 60 in steps of 3, 21 widths in all; for 200 these are 200, 203 and
    // so on up to 260.
    for (int width = s.width; width <= s.width + 60; width += 3) {
        SCOPED_TRACE(testing::Message() << s.what << ", width " << width);
        check(width);
    }
}

} // namespace

TEST(MemoLines, AreTheLinesTheShownMemoDisplays)
{
    for (const Shape& s : shapes) {
        QWidget window;
        window.resize(400, 500);
        Memo memo(&window);
        shape(memo, s);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        forEachWidth(s, [&](int width) {
            memo.resize(width, s.height);
            EXPECT_EQ(show(memo.lines()), show(displayedLines(memo)));
            if (s.scrollBar == Qt::ScrollBarAsNeeded) {
                // Under the as-needed policy, only the 60-pixel shapes should show the bar, which
                // checks that each shape really tests the bar state it names.
                EXPECT_EQ(memo.verticalScrollBar()->isVisible(), s.height < 100) << "the case misses its aim";
            }
        });
    }
}

TEST(MemoLines, CountTheScrollBarWhereTheMemoShowsIt)
{
    // At this width the bar moves words; between the heights that fit the text with and without
    // the bar a shown memo keeps whatever bar it had.
    const Shape s = shapes[2];
    const int width = 230;
    QWidget window;
    window.resize(400, 500);
    Memo memo(&window);
    shape(memo, s);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSet<std::string> seen;
    std::vector<int> heights;
    for (int height = 120; height <= 320; height += 2)
        heights.push_back(height);
    // The heights are visited rising and then falling, so a memo reaches each height both with and
    // without a bar already shown.
    heights.insert(heights.end(), heights.rbegin(), heights.rend());
    for (const int height : heights) {
        SCOPED_TRACE(testing::Message() << "shown, height " << height);
        memo.resize(width, height);
        EXPECT_EQ(show(memo.lines()), show(displayedLines(memo)));
        seen.insert(show(memo.lines()));
    }
    // Exactly two different wraps means one with the bar and one without, so the case really tests
    // the bar's effect.
    EXPECT_EQ(seen.size(), 2) << "the bar must change the wrap at this width";

    // Text that grows while the memo is shown, between those heights.
    memo.resize(width, 220);
    // The text is switched between shorter and longer ones while the memo stays shown, so the bar
    // may come or go without any resize.
    for (const QString& text : {absatz, s.text, absatz, s.text + u'\n' + s.text}) {
        memo.setPlainText(text);
        EXPECT_EQ(show(memo.lines()), show(displayedLines(memo)));
    }

    // Each height uses fresh memos, so the shown one starts with no bar history and its layout is
    // the one a hidden memo should predict.
    for (int height = 120; height <= 320; height += 4) {
        SCOPED_TRACE(testing::Message() << "hidden, height " << height);
        QWidget shownWindow;
        Memo shown(&shownWindow);
        QWidget hiddenWindow;
        Memo hidden(&hiddenWindow);
        for (Memo* m : {&shown, &hidden}) {
            shape(*m, s);
            m->resize(width, height);
        }
        shownWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownWindow));
        EXPECT_EQ(show(hidden.lines()), show(displayedLines(shown)));
    }
}

TEST(MemoLines, NeedNoShownMemoOrParent)
{
    for (const Shape& s : shapes) {
        QWidget shownWindow;
        shownWindow.resize(400, 500);
        Memo shown(&shownWindow);
        shape(shown, s);
        shownWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownWindow));

        QWidget hiddenWindow;
        hiddenWindow.resize(400, 500);
        Memo hidden(&hiddenWindow);
        shape(hidden, s);
        forEachWidth(s, [&](int width) {
            shown.resize(width, s.height);
            hidden.resize(width, s.height);
            // The hidden memo's window is never shown, yet its lines must match those the shown
            // memo displays at the same width.
            EXPECT_EQ(show(hidden.lines()), show(displayedLines(shown)));
        });
    }
}

TEST(MemoLines, WrapALongParagraphAtTheMemoWidth)
{
    QWidget window;
    // Neither memo nor its window is shown, so only the geometry set below gives the wrap width.
    Memo wide(&window);
    Memo narrow(&window);
    for (Memo* memo : {&wide, &narrow}) {
        memo->setFont(memoFont());
        memo->setPlainText(langesWort + u' ' + absatz);
    }
    wide.setGeometry(0, 0, 300, 400);
    narrow.setGeometry(0, 0, 150, 400);

    const QStringList wideLines = wide.lines();
    const QStringList narrowLines = narrow.lines();
    EXPECT_GT(wideLines.size(), 3);
    EXPECT_GT(narrowLines.size(), wideLines.size());
    for (const QStringList& lines : {wideLines, narrowLines}) {
        SCOPED_TRACE(show(lines));
        // Broken at blanks except inside the word that is wider than the memo.
        EXPECT_TRUE(langesWort.startsWith(lines.first()) && lines.first() != langesWort);
        QString withoutBlanks = langesWort + absatz;
        withoutBlanks.remove(u' ');
        QString joined = lines.join(QString());
        joined.remove(u' ');
        // With the blanks removed from both sides, equality shows the wrapping dropped only blanks
        // and broke nothing else.
        EXPECT_EQ(joined.toStdString(), withoutBlanks.toStdString()) << "no character lost or added";
        for (const QString& line : lines) {
            EXPECT_FALSE(line.endsWith(u' '));
            EXPECT_FALSE(line.startsWith(u' '));
        }
    }
}

TEST(MemoLines, FollowParagraphsAndLineBreaks)
{
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {"a"}},
        {QStringLiteral("a\nb"), {"a", "b"}},
        {QStringLiteral("a\n"), {"a", ""}},
        {QStringLiteral("\n"), {"", ""}},
        {QStringLiteral("  a  \n\nb"), {"  a  ", "", "b"}},
        {QStringLiteral("a") + QChar::LineSeparator + QStringLiteral("b"), {"a", "b"}},
    };
    QWidget window;
    Memo memo(&window);
    memo.setGeometry(0, 0, 300, 200);
    for (const auto& c : cases) {
        memo.setPlainText(c.text);
        EXPECT_EQ(show(memo.lines()), show(c.lines)) << c.text.toStdString();
    }
}

TEST(MemoLines, SurviveARoundTrip)
{
    const QStringList cases[] = {
        {"Zuständig: Müller", "", "Kosten 250 €", ""},
        {"eine Zeile"},
        {"", "", "x"},
        {},
    };
    QWidget window;
    Memo memo(&window);
    memo.setGeometry(0, 0, 400, 200);
    for (const QStringList& lines : cases) {
        memo.setLines(lines);
        // setLines joins the lines with "\n", and lines() gives them back unchanged, empty lines
        // included.
        EXPECT_EQ(memo.toPlainText(), lines.join(u'\n'));
        EXPECT_EQ(show(memo.lines()), show(lines));
    }
    memo.setLines({""});
    EXPECT_TRUE(memo.lines().isEmpty()) << "one empty line is no text at all";
    memo.clearText();
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

namespace {

class MemoSignals : public testing::Test
{
protected:
    // The window is shown and the memo given focus so that the simulated keys and clicks reach it.
    void SetUp() override
    {
        m_window.resize(400, 300);
        m_memo->setGeometry(10, 10, 300, 200);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_memo->activateWindow();
        m_memo->setFocus();
    }

    QWidget* viewport() { return m_memo->viewport(); }
    int edits() const { return int(m_edited.size()); }

    QWidget m_window;
    // The memo is a child of m_window, which deletes it. It is declared before the spies, so it
    // exists when they are built.
    Memo* m_memo = new Memo(&m_window);
    QSignalSpy m_pressed{m_memo, &Memo::mousePressed};
    QSignalSpy m_clicked{m_memo, &Memo::clicked};
    QSignalSpy m_edited{m_memo, &Memo::editedByUser};
};

} // namespace

TEST_F(MemoSignals, MouseButtonsReportPressAndClick)
{
    QSignalSpy& pressed = m_pressed;
    QSignalSpy& clicked = m_clicked;
    const QPoint inside(50, 20);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_EQ(clicked.size(), 1);

    QTest::mouseClick(viewport(), Qt::RightButton, {}, inside);
    EXPECT_EQ(pressed.size(), 2) << "any button";
    EXPECT_EQ(clicked.size(), 1) << "only the left button clicks";

    QTest::mousePress(viewport(), Qt::LeftButton, {}, inside);
    // The press counts, but a release outside the memo makes no click.
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, QPoint(m_memo->width() + 40, 20));
    EXPECT_EQ(pressed.size(), 3);
    EXPECT_EQ(clicked.size(), 1) << "released outside the memo";

    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicked.size(), 1) << "a release without a press in the memo";

    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, inside);
    // At least four, since a double click may deliver more than one press.
    EXPECT_GE(pressed.size(), 4);
    EXPECT_EQ(edits(), 0) << "the mouse alone changes no text";
}

TEST_F(MemoSignals, UserChangesReportAnEdit)
{
    struct Step
    {
        const char* what;
        std::function<void()> act;
        QString text;
    };
    // The steps run in order on one memo, each acting on the text the step before left, and each
    // must raise the edit count.
    const Step steps[] = {
        {"typing", [this] { QTest::keyClicks(m_memo, QStringLiteral("Pruefen")); },
         QStringLiteral("Pruefen")},
        {"Backspace", [this] { QTest::keyClick(m_memo, Qt::Key_Backspace); }, QStringLiteral("Pruefe")},
        {"Return", [this] { QTest::keyClick(m_memo, Qt::Key_Return); }, QStringLiteral("Pruefe\n")},
        {"paste", [this] { benutzer::einfuegen(m_memo, QStringLiteral("Ablage")); },
         QStringLiteral("Pruefe\nAblage")},
        {"Delete",
         [this] {
             // Home moves to the start of the line "Ablage", so Delete removes its 'A'.
             QTest::keyClick(m_memo, Qt::Key_Home);
             QTest::keyClick(m_memo, Qt::Key_Delete);
         },
         QStringLiteral("Pruefe\nblage")},
        {"undo", [this] { QTest::keyClick(m_memo, Qt::Key_Z, Qt::ControlModifier); },
         QStringLiteral("Pruefe\nAblage")},
        {"cut",
         [this] {
             QTest::keyClick(m_memo, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(m_memo, Qt::Key_X, Qt::ControlModifier);
         },
         QString()},
        {"drop",
         [this] {
             QMimeData data;
             data.setText(QStringLiteral("abgelegt"));
             const QPoint at(20, 10);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(viewport(), &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(viewport(), &move);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(viewport(), &drop);
         },
         QStringLiteral("abgelegt")},
        {"context menu Delete",
         [this] {
             QTest::keyClick(m_memo, Qt::Key_A, Qt::ControlModifier);
             // Queued before the event is sent, so it runs once the context menu is open. It then
             // finds the menu's delete action by its object name, triggers it and closes the menu.
             QTimer::singleShot(0, m_memo, [] {
                 QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 if (!menu)
                     return;
                 if (QAction* remove = menu->findChild<QAction*>(QStringLiteral("edit-delete")))
                     remove->trigger();
                 menu->close();
             });
             QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 10),
                                         viewport()->mapToGlobal(QPoint(20, 10)));
             QApplication::sendEvent(viewport(), &menuEvent);
         },
         QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = edits();
        step.act();
        EXPECT_EQ(m_memo->toPlainText().toStdString(), step.text.toStdString());
        EXPECT_GT(edits(), before);
    }
}

// The memo's lines go into data files, which take no NUL: a NUL pasted or dropped in becomes a
// blank, as in a one-line edit, while its line breaks stay line breaks.
TEST_F(MemoSignals, ANulPastedOrDroppedBecomesABlankAndLineBreaksStay)
{
    // The pasted text holds two NULs and both a CRLF and a lone LF break; each NUL must become a
    // blank, and each break one line break.
    const QString eingefuegt = QStringLiteral("Stadt") + QChar(0) + QStringLiteral("verwaltung\r\nRaum") +
                               QChar(0) + QStringLiteral("3\nEnde");
    const QStringList zeilen = {"Stadt verwaltung", "Raum 3", "Ende"};
    const auto mitText = [&eingefuegt](QMimeData& data) { data.setText(eingefuegt); };
    const struct
    {
        const char* wie;
        std::function<void(QMimeData&)> fuellen;
        bool fallenLassen;
    } faelle[] = {
        {"paste", mitText, false},
        {"drop", mitText, true},
        // The editor would take a Markdown form before the text.
        {"paste of Markdown and text",
         [&eingefuegt](QMimeData& data) {
             // The Markdown form carries the same NULs, so whichever form the memo takes must
             // still be cleaned.
             data.setData(QStringLiteral("text/markdown"), eingefuegt.toUtf8());
             data.setText(eingefuegt);
         },
         false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        m_memo->clearText();
        auto data = std::make_unique<QMimeData>();
        fall.fuellen(*data);
        if (fall.fallenLassen) {
            const QPoint at(20, 10);
            QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport(), &move);
            QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport(), &drop);
        } else {
            // The clipboard takes the data over.
            QGuiApplication::clipboard()->setMimeData(data.release());
            QTest::keySequence(m_memo, QKeySequence::Paste);
        }
        EXPECT_EQ(show(m_memo->lines()), show(zeilen));
    }
}

TEST_F(MemoSignals, KeysThatChangeNothingReportNoEdit)
{
    m_memo->setLines({"Text"});
    QTest::keyClick(m_memo, Qt::Key_Home);
    // From the start of the text, Backspace deletes nothing, and Delete at the end deletes
    // nothing. Cursor moves, Shift alone and Ctrl+C change no text either.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Right, Qt::Key_End, Qt::Key_Delete, Qt::Key_Shift})
        QTest::keyClick(m_memo, key);
    QTest::keyClick(m_memo, Qt::Key_C, Qt::ControlModifier);
    // Keys typed into a read-only memo change nothing and must not count as an edit.
    m_memo->setReadOnly(true);
    QTest::keyClicks(m_memo, QStringLiteral("xy"));
    QTest::keyClick(m_memo, Qt::Key_Backspace);
    EXPECT_EQ(m_memo->toPlainText(), QStringLiteral("Text"));
    EXPECT_EQ(edits(), 0);
}

TEST_F(MemoSignals, ProgramChangesReportNoEdit)
{
    const std::function<void()> changes[] = {
        [this] {
            m_memo->setLines({"a", "b"});
        },
        [this] { m_memo->clearText(); },
        [this] { m_memo->setPlainText(QStringLiteral("c")); },
        [this] { m_memo->appendPlainText(QStringLiteral("d")); },
        [this] { m_memo->insertPlainText(QStringLiteral("e")); },
        [this] { m_memo->clear(); },
    };
    QSignalSpy changed(m_memo, &QPlainTextEdit::textChanged);
    for (const auto& change : changes)
        change();
    // Six text changes, each confirmed by textChanged, and still no edit from any of them.
    EXPECT_EQ(changed.size(), 6) << "every change did change the text";
    EXPECT_EQ(edits(), 0);

    // A program change made while the user's key is being handled is still the program's.
    QObject::connect(m_memo, &Memo::mousePressed, m_memo, [this] { m_memo->setLines({"geladen"}); });
    // The click makes the handler load new text during the press, and that change still counts as
    // the program's.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(m_memo->toPlainText(), QStringLiteral("geladen"));
    EXPECT_EQ(edits(), 0);
}
