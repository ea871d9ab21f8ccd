#include "Memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>

#include <climits>
#include <memory>
#include <utility>

namespace platform {

namespace {

// The events through which a user edits: a text change while one of them is handled is the
// user's. Mouse moves count because a drag that moves text out of the memo removes it there.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

QStringList paragraphsOf(const QTextDocument* document)
{
    QStringList paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A soft line break (Shift+Return) starts a new line as a paragraph break does.
        paragraphs += block.text().split(QChar::LineSeparator);
    }
    return paragraphs;
}

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::textChangedByAnyone);
}

QStringList Memo::lines() const
{
    ensurePolished();
    if (document()->isEmpty())
        return {};
    const QStringList paragraphs = paragraphsOf(document());
    switch (verticalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOn:
        return layOut(paragraphs, true).lines;
    case Qt::ScrollBarAlwaysOff:
        return layOut(paragraphs, false).lines;
    case Qt::ScrollBarAsNeeded:
        break;
    }
    // A shown memo keeps its bar while the text laid out beside it is too tall, even where the
    // text would fit without it, so only its own state tells what it shows.
    if (isVisible())
        return layOut(paragraphs, verticalScrollBar()->isVisible()).lines;
    // Shown afresh, the memo starts with the bar, lays the text out beside it and drops the bar
    // only when the text then fits into the viewport, less the document margin at top and
    // bottom and the pixel the editor keeps free.
    const Layout besideBar = layOut(paragraphs, true);
    const qreal margin = document()->documentMargin();
    if (besideBar.height + 2 * margin + 1 > viewportHeight())
        return besideBar.lines;
    return layOut(paragraphs, false).lines;
}

void Memo::setLines(const QStringList& lines)
{
    const QScopedValueRollback<int> programChange(m_programChange, m_programChange + 1);
    setPlainText(lines.join(u'\n'));
}

void Memo::clearText()
{
    const QScopedValueRollback<int> programChange(m_programChange, m_programChange + 1);
    clear();
}

bool Memo::event(QEvent* event)
{
    if (!isUserInput(event->type()))
        return QPlainTextEdit::event(event);
    const QScopedValueRollback<int> userInput(m_userInput, m_userInput + 1);
    return QPlainTextEdit::event(event);
}

bool Memo::viewportEvent(QEvent* event)
{
    if (!isUserInput(event->type()))
        return QPlainTextEdit::viewportEvent(event);
    const QScopedValueRollback<int> userInput(m_userInput, m_userInput + 1);
    return QPlainTextEdit::viewportEvent(event);
}

void Memo::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    m_leftPressed = event->button() == Qt::LeftButton;
    emit mousePressed();
}

void Memo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_leftPressed = event->button() == Qt::LeftButton;
    emit mousePressed();
}

void Memo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(m_leftPressed, false);
    // Mouse events reach the memo through its viewport, so the position is taken from the
    // screen rather than from coordinates of either widget.
    if (wasPressed && rect().contains(mapFromGlobal(event->globalPosition().toPoint())))
        emit clicked();
}

void Memo::contextMenuEvent(QContextMenuEvent* event)
{
    // The editor's own menu pops up and returns at once, so its Cut, Paste, Delete and Undo would
    // run outside the user's input. Running it here keeps them inside.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->exec(event->globalPos());
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // The memo holds plain text, so of a paste or a drop it takes the text alone; handed on whole,
    // a Markdown form would be taken before it, unguarded.
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData text;
    text.setText(source->text().replace(QChar(0), u' '));
    QPlainTextEdit::insertFromMimeData(&text);
}

Memo::Layout Memo::layOut(const QStringList& paragraphs, bool withScrollBar) const
{
    QTextOption option = document()->defaultTextOption();
    const int width = viewportWidth(withScrollBar);
    // Like the editor, a text area without any width does not wrap at all.
    const bool wraps = lineWrapMode() != QPlainTextEdit::NoWrap && width > 0;
    option.setWrapMode(wraps ? wordWrapMode() : QTextOption::NoWrap);
    const qreal lineWidth = wraps ? width - 2 * document()->documentMargin() : qreal(INT_MAX);

    Layout result;
    for (const QString& paragraph : paragraphs) {
        QTextLayout textLayout(paragraph, font());
        textLayout.setTextOption(option);
        textLayout.beginLayout();
        for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            result.height += line.height();
        }
        textLayout.endLayout();
        const int count = textLayout.lineCount();
        for (int i = 0; i < count; ++i) {
            const QTextLine line = textLayout.lineAt(i);
            const QString text = paragraph.mid(line.textStart(), line.textLength());
            result.lines += i + 1 < count ? withoutTrailingBlanks(text) : text;
        }
    }
    return result;
}

int Memo::viewportWidth(bool withScrollBar) const
{
    const QMargins margins = viewportMargins();
    int width = this->width() - 2 * frameWidth() - margins.left() - margins.right();
    if (withScrollBar)
        width -= scrollBarExtent(verticalScrollBar(), verticalScrollBar()->sizeHint().width());
    return width;
}

int Memo::viewportHeight() const
{
    const QMargins margins = viewportMargins();
    int height = this->height() - 2 * frameWidth() - margins.top() - margins.bottom();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height -= scrollBarExtent(horizontalScrollBar(), horizontalScrollBar()->sizeHint().height());
    return height;
}

int Memo::scrollBarExtent(const QWidget* bar, int extent) const
{
    QStyleOption option;
    option.initFrom(this);
    const int overlap = bar->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, &option, bar);
    // Some styles draw the frame around the text alone and keep the bar outside it, apart by a gap.
    if (frameStyle() != QFrame::NoFrame &&
        style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, this)) {
        return extent + style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &option, this);
    }
    return extent - overlap;
}

void Memo::textChangedByAnyone()
{
    if (m_userInput > 0 && m_programChange == 0)
        emit editedByUser();
}

} // namespace platform
