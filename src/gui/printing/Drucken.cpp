/*
 * Runs the filter window. On activation it copies the project's plan into Filter_Grid with the
 * plan's column widths, offers the grid's header titles for sorting and the master data's persons
 * for filtering. The buttons then filter the copy, restore it, sort it or print it, and the
 * project itself is only read. m_nurTitelzeile is set on restoring and cleared on filtering, and
 * it decides whether printing takes any grid rows. showEvent maximises the window when the main
 * window is maximised.
 */
#include "gui/printing/Drucken.h"

#include "core/plan/Projekt.h"
#include "core/printing/Filtern.h"
#include "core/printing/UDruHauptDetails.h"
#include "gui/plan/PlanGitter.h"
#include "gui/plan/StammdatenSeite.h"
#include "platform/Clock.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Drucker.h"
#include "platform/Regional.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QDate>
#include <QRadioButton>
#include <QShowEvent>

TFDrucken::TFDrucken(const Projekt& projekt, const StammdatenSeite& stammdaten, const QWidget& hauptfenster,
                     QWidget* parent)
    : platform::Form(parent), m_projekt(projekt), m_stammdaten(stammdaten), m_hauptfenster(hauptfenster)
{
    // This creates every control, so it must run before Status_Combo is filled.
    layoutAufbauen();
    Status_Combo->addItems(umsetzungsstatus());
    // The combo is editable, so this text stands in its edit field until a state is picked.
    Status_Combo->setEditText(QStringLiteral("Status"));
}

void TFDrucken::showEvent(QShowEvent* event)
{
    // The state is set before the base showEvent, so the window shows at its final size.
    if (m_hauptfenster.isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

void TFDrucken::activated()
{
    // The copy is laid out as the main window lays out the plan; the grid is as wide as the plan
    // grid from the start.
    const int spalten = m_projekt.plan().gridCols();
    // The column count and widths are set before the copy, so the copy lands in columns as wide as
    // the plan's.
    Filter_Grid->setColCount(spalten);
    for (int col = 0; col < spalten; ++col)
        Filter_Grid->setColWidth(col, planSpaltenbreite(col));
    Original_Zustand_herstellen();

    SortCombo->clear();
    SortCombo->setEditText(QString());
    // Column 0 is the fixed column and row 0 holds the titles. Empty titles and "Stat" are left
    // out, so a combo index can differ from its column; sortierspalte maps it back.
    for (int col = 1; col < Filter_Grid->colCount(); ++col) {
        const QString titel = Filter_Grid->cell(col, 0);
        if (!titel.isEmpty() && titel != QLatin1String("Stat"))
            SortCombo->addItem(titel);
    }
    // No column is chosen until the user picks one.
    SortCombo->setCurrentIndex(-1);

    Pers_Combo->clear();
    Pers_Combo->setEditText(QString());
    // Empty names are skipped, so the combo holds only real persons.
    for (const QString& name : m_stammdaten.personenNamen()) {
        if (!name.isEmpty())
            Pers_Combo->addItem(name);
    }
    Pers_Combo->setCurrentIndex(-1);
    Pers_Combo->setEditText(QString());

    // This checks the person filter, and RadioGroup1Click then shows only Pers_Combo.
    person->setChecked(true);
    RadioGroup1Click();
    Start_bis->setDateQuietly(platform::today());
}

void TFDrucken::Original_Zustand_herstellen()
{
    // A result of zero marks a copy without plan rows. Printing then leaves out the empty row the
    // grid keeps.
    m_nurTitelzeile = ::Original_Zustand_herstellen(m_projekt.plan(), Filter_Grid->gridModel()) == 0;
}

void TFDrucken::RadioGroup1Click()
{
    Pers_Combo->hide();
    Status_Combo->hide();
    Start_bis->hide();
    if (person->isChecked())
        Pers_Combo->show();
    else if (status->isChecked())
        Status_Combo->show();
    else if (bisDatum->isChecked())
        Start_bis->show();
}

void TFDrucken::Daten_FilternClick()
{
    const platform::StringGridModel& plan = m_projekt.plan();
    // After any filter run, every grid row from row 1 on is printed, even when no filter button is
    // checked and nothing was filtered.
    m_nurTitelzeile = false;
    if (person->isChecked())
        planFiltern(plan, Filter_Grid->gridModel(), Filterart::Person, Pers_Combo->currentText());
    else if (status->isChecked())
        planFiltern(plan, Filter_Grid->gridModel(), Filterart::Status, Status_Combo->currentText());
    else if (bisDatum->isChecked())
        planFiltern(plan, Filter_Grid->gridModel(), Filterart::BisDatum,
                    platform::dateKey(Start_bis->date()));
}

void TFDrucken::Filter_aufhebenClick()
{
    Original_Zustand_herstellen();
}

void TFDrucken::Sort_SpalteClick()
{
    const int eintrag = SortCombo->currentIndex();
    // The chosen entry decides between a numeric sort and a text sort.
    if (sortiertNachZahl(eintrag))
        nachKostenSortieren(Filter_Grid->gridModel(), sortierspalte(eintrag));
    else
        nachTextSortieren(Filter_Grid->gridModel(), sortierspalte(eintrag));
}

void TFDrucken::Druck_ProjektplanClick()
{
    QPrinter& printer = platform::drucker();
    // A cancelled printer setup prints nothing.
    if (!platform::dialogs().printerSetup(printer))
        return;
    PlanDruckDaten daten;
    // Row 0 holds the titles. When only the title row is left, the loop takes no rows at all.
    for (int row = 1; row < Filter_Grid->rowCount() && !m_nurTitelzeile; ++row)
        daten.zeilen.append(Filter_Grid->rowCells(row));
    daten.mitNotizen = CheckBox_Memo->isChecked();
    daten.anwender = m_stammdaten.anwenderZeilen();
    const Projektdaten& projekt = m_projekt.projektdaten();
    daten.projektname = projekt.bezeichnung;
    // A start or end date that projektdatum cannot give prints as today.
    daten.start = platform::dateToStr(projektdatum(projekt.startDatum).value_or(platform::today()));
    daten.ende = platform::dateToStr(projektdatum(projekt.endeDatum).value_or(platform::today()));
    daten.gesamtKosten = m_projekt.Gesamt_Kosten();
    daten.stand = platform::dateToStr(platform::today());
    daten.Alle_Memos_Verz = m_projekt.pfade().Alle_Memos_Verz;
    platform::DruckerLeinwand leinwand(printer);
    Drucke_Haupt_Details_INI(leinwand, daten);
}

void TFDrucken::zurueckClick()
{
    // This closes the modal window with result 0.
    closeModal(0);
}
