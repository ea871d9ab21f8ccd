#include "support/Benutzer.h"

#include "platform/StringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace benutzer {

void klicken(QWidget* w)
{
    klicken(w, w->rect().center());
}

void klicken(QWidget* w, QPoint punkt)
{
    QWidget* ziel = w->childAt(punkt);
    if (!ziel)
        ziel = w;
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(w, punkt));
}

void zelleKlicken(platform::StringGrid* grid, int col, int row)
{
    grid->scrollTo(grid->model()->index(row - grid->fixedRows(), col - grid->fixedCols()));
    const QRect zelle = grid->cellRect(col, row);
    EXPECT_FALSE(zelle.isEmpty()) << "cell " << col << "," << row << " is not on screen";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->mapFrom(grid, zelle.center()));
}

void spalteZiehen(platform::StringGrid* grid, int col, int um)
{
    QHeaderView* titel = grid->horizontalHeader();
    const int abschnitt = col - grid->fixedCols();
    const QPoint rand(titel->sectionViewportPosition(abschnitt) + titel->sectionSize(abschnitt) - 1,
                      titel->height() / 2);
    QTest::mousePress(titel->viewport(), Qt::LeftButton, {}, rand);
    QTest::mouseMove(titel->viewport(), rand + QPoint(um, 0));
    QTest::mouseRelease(titel->viewport(), Qt::LeftButton, {}, rand + QPoint(um, 0));
}

QLineEdit* offenerEditor(const platform::StringGrid* grid)
{
    if (!grid->isEditorOpen())
        return nullptr;
    for (QLineEdit* zeile : grid->viewport()->findChildren<QLineEdit*>()) {
        if (zeile->isVisible())
            return zeile;
    }
    return nullptr;
}

QLineEdit* editorOeffnen(platform::StringGrid* grid)
{
    QTest::keyClick(grid, Qt::Key_F2);
    return QTest::qWaitFor([grid] { return offenerEditor(grid) != nullptr; }) ? offenerEditor(grid) : nullptr;
}

bool editorSchliessen(platform::StringGrid* grid)
{
    if (QLineEdit* zeile = offenerEditor(grid))
        QTest::keyClick(zeile, Qt::Key_Return);
    return QTest::qWaitFor([grid] { return !grid->isEditorOpen(); });
}

void tippen(platform::StringGrid* grid, const QString& zeichen)
{
    for (QChar c : zeichen) {
        QLineEdit* editor = offenerEditor(grid);
        QTest::keyClick(editor ? static_cast<QWidget*>(editor) : grid, c.toLatin1());
    }
}

void einfuegen(QWidget* w, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(w, QKeySequence::Paste);
}

void waehlen(QComboBox* liste, const QString& text)
{
    const int i = liste->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    liste->showPopup();
    QAbstractItemView* ansicht = liste->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ansicht->isVisible(); }));
    const QPoint punkt = ansicht->visualRect(ansicht->model()->index(i, 0)).center();
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, punkt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ansicht->isVisible(); }));
}

void wennBoxErscheint(std::function<void(QMessageBox*)> antwort)
{
    wennDialogErscheint(std::move(antwort));
}

} // namespace benutzer
