#include "plan/Projektplan.h"

#include "documents/CockpitAnhang.h"
#include "plan/Plandatei.h"
#include "plan/ProjektdatenSeite.h"
#include "plan/StammdatenSeite.h"
#include "plan/StatistikSeite.h"
#include "plan/SystemStamm.h"
#include "plan/Unit000.h"
#include "plan/core/Memos.h"
#include "plan/core/SystemStamm.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Drucker.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"
#include "printing/UDruGrid.h"
#include "workspace/Info.h"
#include "workspace/ProjektVerwaltung.h"
#include "workspace/Updater.h"
#include "workspace/Vorlauf.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <iterator>

TFProjektplan* FProjektplan = nullptr;

namespace {

const QColor markiertFarbe(0x35, 0x49, 0x6F);

}

const QStringList& umsetzungsstatus()
{
    static const QStringList status = {"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"};
    return status;
}

QColor statusfarbe(const QString& status)
{
    // In the order of umsetzungsstatus().
    static const QColor farben[] = {QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00),
                                    QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xCD, 0x00),
                                    QColor(0xFF, 0xFF, 0xFF)};
    const QStringList& alle = umsetzungsstatus();
    for (qsizetype i = 0; i < alle.size() && i < qsizetype(std::size(farben)); ++i) {
        if (platform::sameTextNoCase(alle[i], status))
            return farben[i];
    }
    return {};
}

TFProjektplan::TFProjektplan(QWidget* parent) : platform::Form(parent)
{
    layoutAufbauen();
    verbindungenHerstellen();
    notizSchliessen();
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

    connect(InfoMemo, &platform::Memo::clicked, this, &TFProjektplan::InfoMemoClick);
    connect(InfoMemo, &platform::Memo::mousePressed, this, &TFProjektplan::InfoMemoMouseDown);
    connect(InfoMemo, &platform::Memo::editedByUser, this, &TFProjektplan::infoMemoGeaendert);

    // A note that cannot be saved keeps the current cell where it is.
    connect(Projekt_Grid, &platform::StringGrid::selectCell, this, [this](int col, int row, bool* canSelect) {
        if (!platform::runCommand([&] { Projekt_GridSelectCell(col, row, canSelect); }))
            *canSelect = false;
    });

    connect(TabSheet4, &ProjektdatenSeite::Projektdaten_Change, this,
            [this] { Projektdaten_wurden_veraendert = true; });
    connect(TabSheet6, &StammdatenSeite::Stammdaten_Change, this,
            [this] { Stammdaten_wurden_veraendert = true; });
    connect(Projektverwaltung1, &QAction::triggered, this,
            guarded(this, &TFProjektplan::Projektverwaltung1Click));
    connect(Beenden1, &QAction::triggered, this, guarded(this, &TFProjektplan::Beenden1Click));
    connect(Updater1, &QAction::triggered, this, guarded(this, &TFProjektplan::Updater1Click));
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

void TFProjektplan::stammdatenLaden()
{
    TabSheet4->historieLeeren();
    TabSheet6->stammdatenLaden(Vorlauf::Stammdaten_Pfad);
    personenlisteFuellen();
    statusListeFuellen();
}

void TFProjektplan::statusListeFuellen()
{
    StatusCombo->clear();
    StatusCombo->addItems(umsetzungsstatus());
}

void TFProjektplan::Projektplan_laden(const QString& Pfad)
{
    if (Pfad.isEmpty())
        return;
    notizSchliessen();
    plandateiLaden(Pfad, Projekt_Grid->gridModel(), Kapitel_grid->gridModel());
    Massnahmen_Daten_wurden_veraendert = false;
    Gesamt_Kosten->setText(QString::number(rechne_Gesamtkosten(Projekt_Grid->gridModel())) + "  €");
}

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

QString TFProjektplan::rubrikPfad(Rubrik rubrik) const
{
    switch (rubrik) {
    case Rubrik::Allgemein:
        return Vorlauf::Allgemeinplan_Pfad;
    case Rubrik::ITSysteme:
        return Vorlauf::Serverplan_Pfad;
    case Rubrik::ITInfrastruktur:
        return Vorlauf::Standorteplan_Pfad;
    case Rubrik::SpezifischeServer:
        return Vorlauf::Anwender_server_Pfad;
    case Rubrik::SpezifischeInfrastruktur:
        return Vorlauf::Anwender_Infra_Pfad;
    case Rubrik::Keine:
        break;
    }
    return {};
}

void TFProjektplan::Allgemein_ladenClick()
{
    // Without a general plan the open plan stays as it is.
    if (!platform::fileExists(Vorlauf::Allgemeinplan_Pfad))
        return;
    rubrikWechseln(Rubrik::Allgemein);
}

void TFProjektplan::ITsys_ladenClick()
{
    rubrikWechseln(Rubrik::ITSysteme);
}

void TFProjektplan::Standorte_ladenClick()
{
    rubrikWechseln(Rubrik::ITInfrastruktur);
}

void TFProjektplan::Anwend_servClick()
{
    rubrikWechseln(Rubrik::SpezifischeServer);
}

void TFProjektplan::Anwend_InfraClick()
{
    rubrikWechseln(Rubrik::SpezifischeInfrastruktur);
}

void TFProjektplan::rubrikWechseln(Rubrik rubrik)
{
    // The open plan is saved first; when that fails the switch stops here, with the old area
    // still open and marked and its flag still set, so the next save point tries again.
    if (Massnahmen_Daten_wurden_veraendert)
        Speicher_Massnahmen(Aktuell_geoeffnete_Rubrik, Projekt_Grid->gridModel());
    // A note that cannot be written is reported, but never keeps the user in this area.
    platform::runCommand([this] { Details_nach_AlleMemos(); });

    // The new plan is read before anything shows the switch: a plan that cannot be read leaves
    // the old area open and marked, with its rows in the grid and its file as the save target,
    // so no later save can write those rows into the other area's file.
    listenVerbergen();
    const QString pfad = rubrikPfad(rubrik);
    Projektplan_laden(pfad);

    alle_Label_im_Nagigation_Panel_aus(Navigation);
    Label_im_NavigationPanel_markieren(Navigation, rubrikLabel(rubrik));
    const bool spezifisch = rubrik == Rubrik::SpezifischeServer || rubrik == Rubrik::SpezifischeInfrastruktur;
    einfuegen->setEnabled(spezifisch);
    entfernen->setEnabled(spezifisch);

    Aktuell_geoeffnete_Rubrik = pfad;
    m_offeneRubrik = rubrik;
    InfoMemo_wurden_veraendert = false;
    Massnahmen_Daten_wurden_veraendert = false;
    // A missing IT systems plan opens the systems window in whatever mode it last had.
    if (rubrik == Rubrik::ITSysteme && m_systemfenster && !platform::fileExists(pfad))
        m_systemfenster->showModal();
    Projekt_Grid->setSelection(Spalte::BSI, 1);
}

void TFProjektplan::einfuegenClick()
{
    if (!m_systemfenster)
        return;
    m_systemfenster->setModus(m_offeneRubrik == Rubrik::SpezifischeServer ? QStringLiteral("IT-Systeme")
                                                                          : QStringLiteral("IT-Räume"));
    m_systemfenster->showModal();
}

void TFProjektplan::listenVerbergen()
{
    // A list left over a row that is no longer current must never write into another row.
    PersonenCombo->hide();
    DateTimePicker1->hide();
    PrioCombo->hide();
    StatusCombo->hide();
}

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

void TFProjektplan::personenlisteFuellen()
{
    // Every name once, whatever its letter case; a blank name still gives an entry.
    PersonenCombo->clear();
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

void TFProjektplan::Projektplan1Click()
{
    personenlisteFuellen();
    Navigation->show();
    PageControl1->setCurrentWidget(TabSheet3);
    standardeintragSetzen(Projektplan1);
}

void TFProjektplan::Updater1Click()
{
    FUpdater->showModal();
}

void TFProjektplan::Datei1Click()
{
    FInfo->showModal();
}

void TFProjektplan::DokumentenVerwaltung1Click()
{
    Vorlauf::Uebergabe_Anhang_Bereich_Verzeichnis = Vorlauf::Anhang_uebergeordnete_Dokus_Verz;
    FCockpitAnhang->FormShow(isMaximized());
    FCockpitAnhang->showModal();
}

void TFProjektplan::Projektdaten2Click()
{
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
    Statistik_fuellen(*this);
    Navigation->hide();
    PageControl1->setCurrentWidget(TabSheet5);
    standardeintragSetzen(Statistik1);
}

void TFProjektplan::setProfilwerkzeug(platform::Form* werkzeug)
{
    m_profilwerkzeug = werkzeug;
    Profilerstellen1->setEnabled(werkzeug != nullptr);
}

void TFProjektplan::setFilterfenster(platform::Form* fenster)
{
    m_filterfenster = fenster;
    FilterSortDrucken1->setEnabled(fenster != nullptr);
}

void TFProjektplan::FilterSortDrucken1Click()
{
    Details_nach_AlleMemos();
    PageControl1->setCurrentWidget(TabSheet3);
    Projekt_Grid->viewport()->update();
    if (m_filterfenster)
        m_filterfenster->showModal();
}

void TFProjektplan::SpeedButton2Click()
{
    QPrinter& printer = platform::drucker();
    if (platform::druckzielOffen(printer) && !platform::dialogs().printerSetup(printer))
        return;
    platform::DruckerLeinwand leinwand(printer);
    PrintStringGrid(leinwand, *Kapitel_grid, QStringLiteral("Kapitel-Liste"), false);
}

void TFProjektplan::Profilerstellen1Click()
{
    if (m_profilwerkzeug)
        m_profilwerkzeug->showModal();
}

void TFProjektplan::notizSchliessen()
{
    InfoMemo->clearText();
    InfoMemo->setReadOnly(true);
    m_notizSchluessel.clear();
    m_notizVerzeichnis.clear();
}

void TFProjektplan::Details_nach_AlleMemos()
{
    if (!InfoMemo_wurden_veraendert || m_notizSchluessel.isEmpty())
        return;
    if (platform::windowsTrim(InfoMemo->toPlainText()).isEmpty() &&
        notizVorhanden(m_notizVerzeichnis, m_notizSchluessel)) {
        if (notizLoeschen(m_notizVerzeichnis, m_notizSchluessel))
            InfoMemo_wurden_veraendert = false;
        return;
    }
    notizSchreiben(m_notizVerzeichnis, m_notizSchluessel, InfoMemo->lines());
    InfoMemo_wurden_veraendert = false;
}

void TFProjektplan::Projekt_GridSelectCell(int ACol, int ARow, bool* /*CanSelect*/)
{
    if (!Erster_Maskenaufruf)
        Details_nach_AlleMemos();
    InfoMemo_wurden_veraendert = false;
    notizSchliessen();
    Erster_Maskenaufruf = false;

    if (Kosten_wurden_veraendert) {
        Gesamt_Kosten->setText(QString::number(rechne_Gesamtkosten(Projekt_Grid->gridModel())) + "  Euro");
        Kosten_wurden_veraendert = false;
    }

    // The memo now belongs to the entered row; a key that cannot name a file gives no note.
    const QString schluessel = Projekt_Grid->cell(Spalte::Memostempel, ARow);
    if (istNotizschluessel(schluessel) && !Vorlauf::Alle_Memos_Verz.isEmpty()) {
        // The memo takes the note's key only once the note was read: a note that cannot be read
        // must never be taken for an emptied one and deleted at the next save point.
        const QStringList zeilen = notizLesen(Vorlauf::Alle_Memos_Verz, schluessel);
        m_notizSchluessel = schluessel;
        m_notizVerzeichnis = Vorlauf::Alle_Memos_Verz;
        InfoMemo->setLines(zeilen);
    }
    InfoMemo->setReadOnly(false);

    zellenbearbeitungEinrichten(ACol, ARow);
}

void TFProjektplan::InfoMemoClick()
{
    InfoMemo_wurden_veraendert = true;
}

void TFProjektplan::InfoMemoMouseDown()
{
    InfoMemo_wurden_veraendert = true;
}

void TFProjektplan::infoMemoGeaendert()
{
    InfoMemo_wurden_veraendert = true;
}
