#include "printing/Drucken.h"

#include "plan/ProjektdatenSeite.h"
#include "plan/Projektplan.h"
#include "plan/StammdatenSeite.h"
#include "platform/Clock.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Drucker.h"
#include "platform/Panel.h"
#include "platform/Regional.h"
#include "platform/StringGrid.h"
#include "printing/Filtern.h"
#include "printing/UDruHauptDetails.h"
#include "workspace/Vorlauf.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>

TFDrucken* FDrucken = nullptr;

TFDrucken::TFDrucken(QWidget* parent) : platform::Form(parent)
{
    layoutAufbauen();
    Status_Combo->addItems(umsetzungsstatus());
    Status_Combo->setEditText(QStringLiteral("Status"));
}

void TFDrucken::setHauptfenster(TFProjektplan* hauptfenster)
{
    m_hauptfenster = hauptfenster;
}

void TFDrucken::showEvent(QShowEvent* event)
{
    if (m_hauptfenster && m_hauptfenster->isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

void TFDrucken::activated()
{
    if (!m_hauptfenster)
        return;
    const platform::StringGrid& plan = *m_hauptfenster->Projekt_Grid;
    Filter_Grid->resize(plan.width(), Filter_Grid->height());
    Filter_Grid->setColCount(plan.colCount());
    for (int col = 0; col < plan.colCount(); ++col)
        Filter_Grid->setColWidth(col, plan.colWidth(col));
    Original_Zustand_herstellen();

    SortCombo->clear();
    SortCombo->setEditText(QString());
    for (int col = 1; col < Filter_Grid->colCount(); ++col) {
        const QString titel = Filter_Grid->cell(col, 0);
        if (!titel.isEmpty() && titel != QLatin1String("Stat"))
            SortCombo->addItem(titel);
    }
    SortCombo->setCurrentIndex(-1);

    Pers_Combo->clear();
    Pers_Combo->setEditText(QString());
    for (const QString& name : m_hauptfenster->TabSheet6->personenNamen()) {
        if (!name.isEmpty())
            Pers_Combo->addItem(name);
    }
    Pers_Combo->setCurrentIndex(-1);
    Pers_Combo->setEditText(QString());

    person->setChecked(true);
    RadioGroup1Click();
    Start_bis->setDateQuietly(platform::today());
}

void TFDrucken::Original_Zustand_herstellen()
{
    m_nurTitelzeile = ::Original_Zustand_herstellen(m_hauptfenster->Projekt_Grid->gridModel(),
                                                    Filter_Grid->gridModel()) == 0;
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
    const platform::StringGridModel& plan = m_hauptfenster->Projekt_Grid->gridModel();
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
    if (sortiertNachZahl(eintrag))
        nachKostenSortieren(Filter_Grid->gridModel(), sortierspalte(eintrag));
    else
        nachTextSortieren(Filter_Grid->gridModel(), sortierspalte(eintrag));
}

void TFDrucken::Druck_ProjektplanClick()
{
    QPrinter& printer = platform::drucker();
    if (!platform::dialogs().printerSetup(printer))
        return;
    PlanDruckDaten daten;
    for (int row = 1; row < Filter_Grid->rowCount() && !m_nurTitelzeile; ++row)
        daten.zeilen.append(Filter_Grid->rowCells(row));
    daten.mitNotizen = CheckBox_Memo->isChecked();
    daten.anwender = m_hauptfenster->TabSheet6->anwenderZeilen();
    daten.projektname = m_hauptfenster->TabSheet4->Bez_Projekt->text();
    daten.start = platform::dateToStr(m_hauptfenster->TabSheet4->Start_Projekt->date());
    daten.ende = platform::dateToStr(m_hauptfenster->TabSheet4->Ende_Projekt->date());
    daten.gesamtKosten = m_hauptfenster->Gesamt_Kosten->text();
    daten.stand = platform::dateToStr(platform::today());
    daten.Alle_Memos_Verz = Vorlauf::Alle_Memos_Verz;
    platform::DruckerLeinwand leinwand(printer);
    Drucke_Haupt_Details_INI(leinwand, daten);
}

void TFDrucken::zurueckClick()
{
    if (m_hauptfenster)
        m_hauptfenster->Navigation->setVisible(true);
    closeModal(0);
}
