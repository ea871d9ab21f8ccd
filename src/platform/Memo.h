#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QContextMenuEvent;
class QMimeData;
class QMouseEvent;

namespace platform {

// A multi-line edit in the manner of the old memo: its text is a list of lines as the memo
// displays them, so a paragraph wider than the memo counts as several lines, broken where the
// memo wraps it.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget* parent = nullptr);

    // The lines as displayed, word-wrapped at the memo's own width, whether or not the memo is
    // visible at the moment: the width comes from the memo's geometry, frame, document margin,
    // font and vertical scroll bar. A bar that is always on counts; one shown as needed counts
    // while a shown memo shows it, and for a hidden memo when it would show on showing (the
    // text laid out beside the bar is taller than the memo). Every paragraph (the text between
    // two line breaks) gives its wrapped lines, an empty paragraph one empty line; the blanks at
    // a wrap point are dropped, as the memo does not show them at a line end. A word wider than
    // the memo breaks inside it. A memo without any text has no line, so a text that ends in a
    // line break ends in an empty line.
    QStringList lines() const;
    // Replaces the text with these lines joined by line breaks (no signal of a user change).
    // A list of one empty line therefore reads back as no line.
    void setLines(const QStringList& lines);
    void clearText();

signals:
    // A mouse button went down in the memo (a double click counts).
    void mousePressed();
    // A click (left press and release inside the memo).
    void clicked();
    // The user changed the text by keyboard, paste, cut, drop, undo or the context menu; program
    // changes (setLines, clearText, setPlainText and the like) never emit it.
    void editedByUser();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A pasted or dropped NUL becomes a blank, as in a one-line edit; line breaks stay. The lines
    // go into data files, which take no NUL: the next save would fail on a character nobody sees.
    void insertFromMimeData(const QMimeData* source) override;

private:
    struct Layout
    {
        QStringList lines;
        qreal height = 0;
    };

    // Lays the paragraphs out at the width of the text area with or without the vertical bar.
    Layout layOut(const QStringList& paragraphs, bool withScrollBar) const;
    // The viewport's size as the scroll area would give it, without showing the memo.
    int viewportWidth(bool withScrollBar) const;
    int viewportHeight() const;
    int scrollBarExtent(const QWidget* bar, int extent) const;
    void textChangedByAnyone();

    // Depth of user input events being handled; text changes inside them are the user's.
    int m_userInput = 0;
    // Depth of the memo's own program changes, which never count as the user's.
    int m_programChange = 0;
    bool m_leftPressed = false;
};

} // namespace platform
