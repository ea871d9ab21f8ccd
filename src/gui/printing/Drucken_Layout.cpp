// The filter window's controls: their places, captions, fonts, colours and connections.
#include "gui/printing/Drucken.h"

#include "gui/plan/PlanGitter.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Gestaltung.h"
#include "platform/Guard.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// This is the look shared by every push button of the window: MS Sans Serif at 13.
const platform::ButtonLook knopf{platform::msSansSerif(13)};

// Creates a group box with a bold 13 caption. The object name and geometry are set here, and the
// parent owns the box.
QGroupBox* gruppe(QWidget* eltern, const char* name, const QString& titel, const QRect& ort)
{
    auto* box = new QGroupBox(titel, eltern);
    box->setObjectName(name);
    box->setGeometry(ort);
    box->setFont(platform::msSansSerif(13, true));
    return box;
}

// Creates a control of any widget type under `eltern`, with its object name, geometry and the
// regular 13 font. The parent owns the control.
template <typename Control> Control* regler(QWidget* eltern, const char* name, const QRect& ort)
{
    auto* control = new Control(eltern);
    control->setObjectName(name);
    control->setGeometry(ort);
    control->setFont(platform::msSansSerif(13));
    return control;
}

} // namespace

void TFDrucken::layoutAufbauen()
{
    using platform::pushButtonAt;

    // Left only through "zurück".
    setCloseBox(CloseBox::None);
    // The window is 1284 by 681 at first; the grid's anchors below let it follow later sizes.
    platform::setWindowLook(*this, {.name = "FDrucken",
                                    .title = "sortieren / filtern / drucken",
                                    .size = {1284, 681},
                                    .face = platform::colours::windowFace});

    RadioGroup1 = gruppe(this, "RadioGroup1", "Projektplan filtern", QRect(23, 12, 230, 110));
    // The three radio buttons share the group box as parent, so Qt keeps exactly one of them
    // checked at a time.
    person = regler<QRadioButton>(RadioGroup1, "person", QRect(12, 24, 210, 22));
    person->setText("Person");
    status = regler<QRadioButton>(RadioGroup1, "status", QRect(12, 50, 210, 22));
    status->setText("Status");
    bisDatum = regler<QRadioButton>(RadioGroup1, "bisDatum", QRect(12, 76, 210, 22));
    bisDatum->setText("Alle Maßnahmen bis zum");

    // Pers_Combo, Status_Combo and Start_bis share the spot at (270, 30). RadioGroup1Click shows
    // only the one that belongs to the checked filter.
    Pers_Combo = regler<platform::ComboBox>(this, "Pers_Combo", QRect(270, 30, 230, 24));
    Pers_Combo->setEditable(true);
    Status_Combo = regler<platform::ComboBox>(this, "Status_Combo", QRect(270, 30, 230, 24));
    Status_Combo->setEditable(true);
    Start_bis = regler<platform::DatePicker>(this, "Start_bis", QRect(270, 30, 130, 24));
    Daten_Filtern = pushButtonAt(this, "Daten_Filtern", "Daten filtern", QRect(270, 64, 230, 28), knopf);
    Filter_aufheben = pushButtonAt(this, "Filter_aufheben", "Filter aufheben und alles anzeigen",
                                   QRect(270, 98, 230, 28), knopf);

    // The sort and print groups sit beside the filter group in the same top band, 110 high.
    GroupBox_Sortieren = gruppe(this, "GroupBox_Sortieren", "Sortieren", QRect(530, 12, 270, 110));
    SortCombo = regler<platform::ComboBox>(GroupBox_Sortieren, "SortCombo", QRect(12, 26, 246, 24));
    SortCombo->setEditable(true);
    Sort_Spalte = pushButtonAt(GroupBox_Sortieren, "Sort_Spalte", "Tabelle nach Spalte sortieren",
                               QRect(12, 62, 246, 28), knopf);

    GroupBox_Drucken = gruppe(this, "GroupBox_Drucken", "Drucken", QRect(830, 12, 270, 110));
    CheckBox_Memo = regler<QCheckBox>(GroupBox_Drucken, "CheckBox_Memo", QRect(12, 26, 246, 24));
    CheckBox_Memo->setText("Drucken mit Aufgabendetails");
    Druck_Projektplan = pushButtonAt(GroupBox_Drucken, "Druck_Projektplan", "Ausdruck Projektplan",
                                     QRect(12, 62, 246, 28), knopf);

    // "zurück" is the only way out, since the window has no close box.
    zurueck = pushButtonAt(this, "zurueck", "zurück", QRect(1130, 90, 120, 32), knopf);
    // The grid is built after the other controls. The connections come last, because they need
    // every button and radio pointer to exist.
    gitterAufbauen();
    verbindungenHerstellen();
}

void TFDrucken::gitterAufbauen()
{
    Filter_Grid = new platform::StringGrid(this);
    Filter_Grid->setObjectName("Filter_Grid");
    // As wide as the plan grid, whose columns it copies.
    Filter_Grid->setGeometry(23, 175, projektGridBreite, 498);
    Filter_Grid->setFont(platform::arial(13, true));
    Filter_Grid->setDefaultRowHeight(17);
    Filter_Grid->setEditingEnabled(false);
    // A long requirement can only be read where its column is dragged wider.
    Filter_Grid->setColumnSizing(true);
    // The grid starts with 14 columns and one header row over one data row; activated sets the
    // column count to the plan's. The first row and the first column stay fixed while scrolling.
    Filter_Grid->setColCount(14);
    Filter_Grid->setRowCount(2);
    Filter_Grid->setFixedRows(1);
    Filter_Grid->setFixedCols(1);
    platform::setGridLook(
        *Filter_Grid, {Qt::white, platform::colours::gridLines, platform::colours::lightBlue, true, true});
    platform::anchor(*Filter_Grid, Qt::BottomEdge, 8, platform::Follow::Stretch, 60);
    // The plan grid is wider than the window at its first size: there, and on any screen
    // narrower than the grid, it ends inside the window with its scroll bars in reach.
    platform::anchor(*Filter_Grid, Qt::RightEdge, 24, platform::Follow::Shrink, 300);
}

void TFDrucken::verbindungenHerstellen()
{
    using platform::guarded;
    // Every filter choice runs the same handler, which shows only the matching input.
    for (QRadioButton* wahl : {person, status, bisDatum})
        connect(wahl, &QRadioButton::clicked, this, guarded(this, &TFDrucken::RadioGroup1Click));
    // Every handler is connected through guarded.
    connect(Daten_Filtern, &QPushButton::clicked, this, guarded(this, &TFDrucken::Daten_FilternClick));
    connect(Filter_aufheben, &QPushButton::clicked, this, guarded(this, &TFDrucken::Filter_aufhebenClick));
    connect(Sort_Spalte, &QPushButton::clicked, this, guarded(this, &TFDrucken::Sort_SpalteClick));
    connect(Druck_Projektplan, &QPushButton::clicked, this,
            guarded(this, &TFDrucken::Druck_ProjektplanClick));
    connect(zurueck, &QPushButton::clicked, this, guarded(this, &TFDrucken::zurueckClick));
}
