#pragma once

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

class QComboBox;
class QLineEdit;
class QMessageBox;
class QWidget;

namespace platform {
class StringGrid;
}

// What a user does with the mouse and the keyboard, for tests that drive a shown window. Each
// action goes through real input events, so the window's own handlers decide what happens.
namespace benutzer {

// A left click where the user clicks: on the child widget under the point (the widget's centre
// unless given), so that a control built of parts gets the click in the part that takes it.
void klicken(QWidget* w);
void klicken(QWidget* w, QPoint punkt);

// A left click on the centre of a cell, scrolled into sight first, as the user enters a cell.
// Whether the cell becomes current is the grid's decision; the click asserts nothing.
void zelleKlicken(platform::StringGrid* grid, int col, int row);

// Drags the right edge of the column's title by `um` pixels, as the user sizes a column.
void spalteZiehen(platform::StringGrid* grid, int col, int um);

// The grid's open in-place editor, or nullptr; closed editors linger hidden until deleted.
QLineEdit* offenerEditor(const platform::StringGrid* grid);
// Opens the current cell's editor with F2 and gives it; nullptr where none opened.
QLineEdit* editorOeffnen(platform::StringGrid* grid);
// Closes the open editor with Return, if one is open, and waits until it is gone; false where it
// stays open.
[[nodiscard]] bool editorSchliessen(platform::StringGrid* grid);

// Types key by key into the open editor, or into the grid while none is open: the grid decides
// whether a key opens the editor.
void tippen(platform::StringGrid* grid, const QString& zeichen);

// Puts the text on the clipboard and pastes it into the widget with the paste key.
void einfuegen(QWidget* w, const QString& text);

// Opens the list's popup and clicks the entry with this text.
void waehlen(QComboBox* liste, const QString& text);

// Acts on the next modal dialog of this kind once its own modal loop shows it, as the user in
// front of it does; fails the test rather than act on nothing.
template <typename Dialog> void wennDialogErscheint(std::function<void(Dialog*)> antwort, int versuche = 100)
{
    QTimer::singleShot(0, [antwort, versuche] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            antwort(dialog);
            return;
        }
        if (versuche == 0) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " came up";
            return;
        }
        wennDialogErscheint(antwort, versuche - 1);
    });
}

// Answers the next message box.
void wennBoxErscheint(std::function<void(QMessageBox*)> antwort);

} // namespace benutzer
