/*
 * Runs the main plan window: it connects the navigation labels, menu actions, buttons, memo and
 * plan grid to their handlers, and it follows the signals of the Projekt it holds by reference,
 * such as a rubric opened, the plan emptied, a note closed, changed costs and changed project
 * data. The navigation labels switch the rubric through Projekt, and rubrikZeigen then marks the
 * matching label. The side windows come from the Nebenfenster handed to verbinden; before that
 * call nebenfenster() throws std::logic_error. InfoMemo holds the note of the current plan row:
 * entering a cell saves the old note when it was changed, closes it and opens the note of the new
 * row.
 */
#include "gui/plan/Projektplan.h"

#include "core/printing/UDruGrid.h"
#include "gui/documents/CockpitAnhang.h"
#include "gui/plan/PlanGitter.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/plan/StatistikSeite.h"
#include "gui/plan/SystemStamm.h"
#include "gui/plan/Unit000Fenster.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Drucker.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <stdexcept>

namespace {

// The background of the marked navigation label; its text turns white.
const QColor markiertFarbe(0x35, 0x49, 0x6F);

}

// The layout comes first because the connections use the controls it creates. The memo starts
// empty and read-only until a plan cell is entered. The total cost is shown once here and
// afterwards follows gesamtKostenGeaendert.
TFProjektplan::TFProjektplan(Projekt& projekt, QWidget* parent) : platform::Form(parent), m_projekt(projekt)
{
    layoutAufbauen();
    verbindungenHerstellen();
    projektVerbindungenHerstellen();
    notizGeschlossenZeigen();
    Gesamt_Kosten->setText(m_projekt.Gesamt_Kosten());
}

void TFProjektplan::projektVerbindungenHerstellen()
{
    // Before the plan changes, a changed note of the current row is written. The lists are then
    // hidden so that none of them stays over a row of the old plan.
    connect(&m_projekt, &Projekt::planWirdGewechselt, this, [this] {
        // A note that cannot be written is reported, but never keeps the user in this area.
        platform::runCommand([this] { Details_nach_AlleMemos(); });
        listenVerbergen();
    });
    connect(&m_projekt, &Projekt::rubrikGeoeffnet, this, &TFProjektplan::rubrikZeigen);
    connect(&m_projekt, &Projekt::planGeleert, this, &TFProjektplan::leerenPlanZeigen);
    connect(&m_projekt, &Projekt::notizGeschlossen, this, &TFProjektplan::notizGeschlossenZeigen);
    connect(&m_projekt, &Projekt::gesamtKostenGeaendert, Gesamt_Kosten, &QLabel::setText);
    connect(&m_projekt, &Projekt::projektdatenGeaendert, this, &TFProjektplan::projektdatenZeigen);
}

void TFProjektplan::verbindungenHerstellen()
{
    using platform::guarded;
    connect(Allgemein_laden, &platform::Label::clicked, this,
            guarded(this, &TFProjektplan::Allgemein_ladenClick));
    connect(ITsys_laden, &platform::Label::clicked, this, guarded(this, &TFProjektplan::ITsys_ladenClick));
    connect(Standorte_laden, &platform::Label::clicked, this,
            guarded(this, &TFProjektplan::Standorte_ladenClick));
    connect(Anwend_serv, &platform::Label::clicked, this, guarded(this, &TFProjektplan::Anwend_servClick));
    connect(Anwend_Infra, &platform::Label::clicked, this, guarded(this, &TFProjektplan::Anwend_InfraClick));

    connect(Projektplan1, &QAction::triggered, this, guarded(this, &TFProjektplan::Projektplan1Click));
    connect(Projektdaten2, &QAction::triggered, this, guarded(this, &TFProjektplan::Projektdaten2Click));
    connect(Stammdaten1, &QAction::triggered, this, guarded(this, &TFProjektplan::Stammdaten1Click));
    connect(Statistik1, &QAction::triggered, this, guarded(this, &TFProjektplan::Statistik1Click));
    connect(FilterSortDrucken1, &QAction::triggered, this,
            guarded(this, &TFProjektplan::FilterSortDrucken1Click));
    connect(SpeedButton2, &platform::SpeedButton::clicked, this,
            guarded(this, &TFProjektplan::SpeedButton2Click));
    connect(Profilerstellen1, &QAction::triggered, this,
            guarded(this, &TFProjektplan::Profilerstellen1Click));

    // Clicks, mouse presses and edits in the memo all set the same changed flag, which
    // Details_nach_AlleMemos checks before saving.
    connect(InfoMemo, &platform::Memo::clicked, this, &TFProjektplan::InfoMemoClick);
    connect(InfoMemo, &platform::Memo::mousePressed, this, &TFProjektplan::InfoMemoMouseDown);
    connect(InfoMemo, &platform::Memo::editedByUser, this, &TFProjektplan::infoMemoGeaendert);

    // A note that cannot be saved keeps the current cell where it is.
    connect(Projekt_Grid, &platform::StringGrid::selectCell, this, [this](int col, int row, bool* canSelect) {
        // runCommand gives false when the command fails; the selection is then refused.
        if (!platform::runCommand([&] { Projekt_GridSelectCell(col, row, canSelect); }))
            *canSelect = false;
    });

    connect(TabSheet4, &ProjektdatenSeite::Projektdaten_Change, this, &TFProjektplan::projektdatenGeaendert);
    // A change on the master data page only sets the project's flag; nothing is written here.
    connect(TabSheet6, &StammdatenSeite::Stammdaten_Change, this,
            [this] { m_projekt.setStammdaten_wurden_veraendert(true); });
    connect(Projektverwaltung1, &QAction::triggered, this,
            guarded(this, &TFProjektplan::Projektverwaltung1Click));
    connect(Beenden1, &QAction::triggered, this, guarded(this, &TFProjektplan::Beenden1Click));
    connect(Updater1, &QAction::triggered, this, guarded(this, &TFProjektplan::Updater1Click));
    // The Info entry opens the info window through Datei1Click.
    connect(Info1, &QAction::triggered, this, guarded(this, &TFProjektplan::Datei1Click));
    connect(einfuegen, &QPushButton::clicked, this, guarded(this, &TFProjektplan::einfuegenClick));
    connect(DokumentenVerwaltung1, &QAction::triggered, this,
            guarded(this, &TFProjektplan::DokumentenVerwaltung1Click));
    zellenVerbindungenHerstellen();
    kapitelVerbindungenHerstellen();
}

void TFProjektplan::gitterAuslegen()
{
    projektGridAuslegen(*Projekt_Grid);
    TabSheet4->historieAuslegen();
    TabSheet6->gitterAuslegen();
    TabSheet5->gitterAuslegen();
}

// The person list is filled after the master data, because it takes its names from TabSheet6.
void TFProjektplan::stammdatenLaden()
{
    TabSheet4->historieLeeren();
    TabSheet6->stammdatenLaden(m_projekt.pfade().Stammdaten_Pfad);
    personenlisteFuellen();
    statusListeFuellen();
}

void TFProjektplan::statusListeFuellen()
{
    StatusCombo->clear();
    StatusCombo->addItems(umsetzungsstatus());
}

// Rubrik::Keine gives nullptr; qobject_cast then gives null, so Label_im_NavigationPanel_markieren
// marks nothing.
platform::Label* TFProjektplan::rubrikLabel(Rubrik rubrik) const
{
    switch (rubrik) {
    case Rubrik::Allgemein:
        return Allgemein_laden;
    case Rubrik::ITSysteme:
        return ITsys_laden;
    case Rubrik::ITInfrastruktur:
        return Standorte_laden;
    case Rubrik::SpezifischeServer:
        return Anwend_serv;
    case Rubrik::SpezifischeInfrastruktur:
        return Anwend_Infra;
    case Rubrik::Keine:
        break;
    }
    return nullptr;
}

void TFProjektplan::Allgemein_ladenClick()
{
    m_projekt.rubrikWechseln(Rubrik::Allgemein);
}

void TFProjektplan::ITsys_ladenClick()
{
    // A missing IT systems plan opens the systems window in whatever mode it last had.
    if (m_projekt.rubrikWechseln(Rubrik::ITSysteme) &&
        !platform::fileExists(m_projekt.Aktuell_geoeffnete_Rubrik()))
        nebenfenster().systemfenster.showModal();
}

void TFProjektplan::Standorte_ladenClick()
{
    m_projekt.rubrikWechseln(Rubrik::ITInfrastruktur);
}

void TFProjektplan::Anwend_servClick()
{
    m_projekt.rubrikWechseln(Rubrik::SpezifischeServer);
}

void TFProjektplan::Anwend_InfraClick()
{
    m_projekt.rubrikWechseln(Rubrik::SpezifischeInfrastruktur);
}

// Clears every mark and marks the label of the opened rubric. Insert and remove are available only
// in the two specific rubrics, and the selection moves to the BSI column of row 1.
void TFProjektplan::rubrikZeigen(Rubrik rubrik)
{
    alle_Label_im_Nagigation_Panel_aus(Navigation);
    Label_im_NavigationPanel_markieren(Navigation, rubrikLabel(rubrik));
    const bool spezifisch = rubrik == Rubrik::SpezifischeServer || rubrik == Rubrik::SpezifischeInfrastruktur;
    einfuegen->setEnabled(spezifisch);
    entfernen->setEnabled(spezifisch);
    Projekt_Grid->setSelection(Spalte::BSI, 1);
}

void TFProjektplan::leerenPlanZeigen()
{
    alle_Label_im_Nagigation_Panel_aus(Navigation);
    einfuegen->setEnabled(false);
    entfernen->setEnabled(false);
    listenVerbergen();
}

void TFProjektplan::einfuegenClick()
{
    TFSystemStamm& systemfenster = nebenfenster().systemfenster;
    // The systems window's mode follows the open rubric: IT-Systeme for the specific servers,
    // IT-Räume otherwise.
    systemfenster.setModus(m_projekt.offeneRubrik() == Rubrik::SpezifischeServer
                               ? QStringLiteral("IT-Systeme")
                               : QStringLiteral("IT-Räume"));
    systemfenster.showModal();
}

void TFProjektplan::listenVerbergen()
{
    // A list left over a row that is no longer current must never write into another row.
    PersonenCombo->hide();
    DateTimePicker1->hide();
    PrioCombo->hide();
    StatusCombo->hide();
}

// Anything that is not a platform::Panel only beeps. Only the panel's direct child labels get the
// panel's colour and black text back.
void TFProjektplan::alle_Label_im_Nagigation_Panel_aus(QWidget* Pan)
{
    auto* panel = qobject_cast<platform::Panel*>(Pan);
    if (!panel) {
        platform::dialogs().beep();
        return;
    }
    for (auto* label : panel->findChildren<platform::Label*>(Qt::FindDirectChildrenOnly))
        label->setColours(panel->colour(), Qt::black);
}

void TFProjektplan::Label_im_NavigationPanel_markieren(QWidget* /*Navigation*/, QObject* Sender)
{
    if (auto* label = qobject_cast<platform::Label*>(Sender))
        label->setColours(markiertFarbe, Qt::white);
}

// Makes the given action bold, sets the others to normal and remembers the given action.
void TFProjektplan::standardeintragSetzen(QAction* eintrag)
{
    for (QAction* a : {Projektplan1, FilterSortDrucken1, DokumentenVerwaltung1, Projektdaten2, Statistik1,
                       Stammdaten1, Updater1, Hilfe1, Info1, Profilerstellen1}) {
        QFont f = a->font();
        f.setBold(a == eintrag);
        a->setFont(f);
    }
    m_standardEintrag = eintrag;
}

// Names are compared without regard to letter case, and the first spelling stays: Admin and ADMIN
// give only Admin. Empty names are skipped.
void TFProjektplan::personenlisteFuellen()
{
    // Every name once, whatever its letter case; a blank name still gives an entry.
    PersonenCombo->clear();
    // Clears the edit text as well, so no name from before stays shown.
    PersonenCombo->setCurrentText(QString());
    for (const QString& name : TabSheet6->personenNamen()) {
        if (name.isEmpty())
            continue;
        bool vorhanden = false;
        for (int i = 0; i < PersonenCombo->count() && !vorhanden; ++i)
            vorhanden = platform::sameTextNoCase(PersonenCombo->itemText(i), name);
        if (!vorhanden)
            PersonenCombo->addItem(name);
    }
}

// Refills the person list each time, so changes to the master data reach the plan's list.
void TFProjektplan::Projektplan1Click()
{
    personenlisteFuellen();
    Navigation->show();
    PageControl1->setCurrentWidget(TabSheet3);
    standardeintragSetzen(Projektplan1);
}

void TFProjektplan::Updater1Click()
{
    nebenfenster().updater.showModal();
}

void TFProjektplan::Datei1Click()
{
    nebenfenster().info.showModal();
}

void TFProjektplan::DokumentenVerwaltung1Click()
{
    TFCockpitAnhang& dokumente = nebenfenster().dokumente;
    dokumente.FormShow(isMaximized(), m_projekt.pfade().Anhang_uebergeordnete_Dokus_Verz);
    dokumente.showModal();
}

void TFProjektplan::Projektdaten2Click()
{
    // The navigation labels are shown only with the plan page.
    Navigation->hide();
    PageControl1->setCurrentWidget(TabSheet4);
}

void TFProjektplan::Stammdaten1Click()
{
    Navigation->hide();
    PageControl1->setCurrentWidget(TabSheet6);
    standardeintragSetzen(Stammdaten1);
}

void TFProjektplan::Statistik1Click()
{
    // The statistics are built anew on every opening from the project and the master data's names.
    Statistik_fuellen(*TabSheet5, m_projekt, TabSheet6->personenNamen());
    Navigation->hide();
    PageControl1->setCurrentWidget(TabSheet5);
    standardeintragSetzen(Statistik1);
}

// Keeps the side windows and enables the two actions that need them.
void TFProjektplan::verbinden(const Nebenfenster& fenster)
{
    m_nebenfenster.emplace(fenster);
    Profilerstellen1->setEnabled(true);
    FilterSortDrucken1->setEnabled(true);
}

const Nebenfenster& TFProjektplan::nebenfenster() const
{
    if (!m_nebenfenster)
        throw std::logic_error("the main window opens a window before it was wired");
    return *m_nebenfenster;
}

// Saves a changed note first, then shows the plan page and repaints the grid before the modal
// filter window opens.
void TFProjektplan::FilterSortDrucken1Click()
{
    Details_nach_AlleMemos();
    PageControl1->setCurrentWidget(TabSheet3);
    Projekt_Grid->viewport()->update();
    nebenfenster().filterfenster.showModal();
    // The filter window is left only through "zurück", which comes back to the navigation.
    Navigation->setVisible(true);
}

void TFProjektplan::SpeedButton2Click()
{
    // When platform::druckzielOffen reports true for the printer, the setup dialog must be
    // accepted, or nothing prints.
    QPrinter& printer = platform::drucker();
    if (platform::druckzielOffen(printer) && !platform::dialogs().printerSetup(printer))
        return;
    platform::DruckerLeinwand leinwand(printer);
    // The list prints its columns as wide as they are shown.
    PrintStringGrid(leinwand, Kapitel_grid->gridModel(), Kapitel_grid->colWidths(),
                    QStringLiteral("Kapitel-Liste"), false);
}

void TFProjektplan::Profilerstellen1Click()
{
    nebenfenster().profilwerkzeug.showModal();
}

void TFProjektplan::notizGeschlossenZeigen()
{
    InfoMemo->clearText();
    InfoMemo->setReadOnly(true);
}

// Writes only when the memo was flagged as changed, so moving through the rows without typing
// writes nothing.
void TFProjektplan::Details_nach_AlleMemos()
{
    if (m_projekt.InfoMemo_wurden_veraendert())
        m_projekt.notizSpeichern(InfoMemo->lines());
}

// The first call has no note before it to save. The old note is saved before the flag is reset; in
// the other order its edits would be lost. Costs changed in the row being left are totalled before
// the new row's note opens.
void TFProjektplan::Projekt_GridSelectCell(int ACol, int ARow, bool* /*CanSelect*/)
{
    if (!Erster_Maskenaufruf)
        Details_nach_AlleMemos();
    m_projekt.setInfoMemo_wurden_veraendert(false);
    m_projekt.notizSchliessen();
    Erster_Maskenaufruf = false;

    if (Kosten_wurden_veraendert) {
        m_projekt.gesamtKostenAuffrischen();
        Kosten_wurden_veraendert = false;
    }

    // The memo now belongs to the entered row.
    if (const std::optional<QStringList> zeilen = m_projekt.notizOeffnen(ARow))
        InfoMemo->setLines(*zeilen);
    // Editable from here on, until the next closing of the note makes it read-only again.
    InfoMemo->setReadOnly(false);

    // Sets up the editor of the entered cell only after the row's note is open.
    zellenbearbeitungEinrichten(ACol, ARow);
}

void TFProjektplan::InfoMemoClick()
{
    m_projekt.setInfoMemo_wurden_veraendert(true);
}

void TFProjektplan::InfoMemoMouseDown()
{
    m_projekt.setInfoMemo_wurden_veraendert(true);
}

void TFProjektplan::infoMemoGeaendert()
{
    m_projekt.setInfoMemo_wurden_veraendert(true);
}
