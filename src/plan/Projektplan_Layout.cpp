// The main window's controls, their places, captions and looks.
#include "plan/Projektplan.h"

#include "platform/StringGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

QFont schrift(const QString& familie, int pixel, bool fett)
{
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

QLabel* beschriftung(QWidget* seite, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, seite);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void gitterAussehen(platform::StringGrid& grid, const QString& hintergrund)
{
    grid.setStyleSheet(
        QStringLiteral("QTableView { background-color: %1; gridline-color: #a0a0a0; border: none; }"
                       "QHeaderView::section { background-color: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 #c0c0c0, stop:1 #e4e4e4); border: 1px solid #a0a0a0; }")
            .arg(hintergrund));
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace

void TFProjektplan::Layout_aufbauen()
{
    setObjectName("FProjektplan");
    setWindowTitle("TARVIK");
    setCloseBox(CloseBox::RunsHandler);
    setWindowState(Qt::WindowMaximized);
    setFont(schrift("Tahoma", 11, false));
    setStyleSheet("TFProjektplan { background-color: #f0f0f0; }");
    resize(1360, 720);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->tabBar()->hide();
    QWidget** seiten[] = {&TabSheet3, &TabSheet4, &TabSheet5, &TabSheet6, &TabSheet7};
    int nummer = 3;
    for (QWidget** seite : seiten) {
        *seite = new QWidget;
        (*seite)->setObjectName(QStringLiteral("TabSheet%1").arg(nummer++));
        PageControl1->addTab(*seite, QString());
    }

    QWidget* plan = TabSheet3;
    plan->setFont(schrift("Tahoma", 13, true));

    beschriftung(plan, "Kapitel-Liste", 244, 6);
    Kapitel_grid = new platform::StringGrid(plan);
    Kapitel_grid->setObjectName("Kapitel_grid");
    Kapitel_grid->setGeometry(244, 28, 468, 155);
    Kapitel_grid->setColCount(2);
    Kapitel_grid->setFixedRows(0);
    Kapitel_grid->setFixedCols(0);
    Kapitel_grid->setDefaultRowHeight(18);
    Kapitel_grid->setFont(schrift("Arial", 12, true));
    Kapitel_grid->setShowGrid(true);
    gitterAussehen(*Kapitel_grid, "#f5f5f5");

    beschriftung(plan, "Für jede Maßnahme:   Aufgabendetails / Umsetzung / Notizen", 905, 0);
    InfoMemo = new QPlainTextEdit(plan);
    InfoMemo->setObjectName("InfoMemo");
    InfoMemo->setGeometry(905, 21, 396, 145);

    beschriftung(plan, "Total ", 875, 174);
    Gesamt_Kosten = new QLabel(plan);
    Gesamt_Kosten->setObjectName("Gesamt_Kosten");
    Gesamt_Kosten->setGeometry(920, 174, 200, 18);

    Projekt_Grid = new platform::StringGrid(plan);
    Projekt_Grid->setObjectName("Projekt_Grid");
    Projekt_Grid->setGeometry(24, 208, 1312, 383);
    Projekt_Grid->setFixedRows(1);
    Projekt_Grid->setFixedCols(1);
    Projekt_Grid->setDefaultRowHeight(18);
    Projekt_Grid->setFont(schrift("Arial", 13, true));
    Projekt_Grid->setFocusPolicy(Qt::ClickFocus);
    gitterAussehen(*Projekt_Grid, "#f9f9f9");

    StatusCombo = new QComboBox(plan);
    StatusCombo->setObjectName("StatusCombo");
    StatusCombo->setStyleSheet("QComboBox { background-color: #fffbf0; }");
    StatusCombo->setFont(schrift("Tahoma", 13, true));
    StatusCombo->hide();
}

void TFProjektplan::resizeEvent(QResizeEvent* event)
{
    platform::Form::resizeEvent(event);
    PageControl1->setGeometry(rect());
    // The plan grid is anchored to the page's left, top and bottom edges.
    const int unten = TabSheet3->height() - 8;
    Projekt_Grid->resize(Projekt_Grid->width(), std::max(100, unten - Projekt_Grid->y()));
}
