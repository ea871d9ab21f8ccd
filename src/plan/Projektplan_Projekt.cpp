// The life of a project in the main window: the first activation, opening a project, the
// commands that leave it, and the settings file that remembers the last project.
#include "plan/Projektplan.h"

#include "plan/Plandatei.h"
#include "plan/ProjektdatenSeite.h"
#include "plan/StammdatenSeite.h"
#include "plan/core/Memos.h"
#include "plan/core/Projektdaten.h"
#include "plan/core/SystemStamm.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/RestoreOnFailure.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"
#include "workspace/ProjektVerwaltung.h"
#include "workspace/Vorlauf.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

const QString abschnittProjektdaten = QStringLiteral("Projektdaten");
const QString schluesselProjekt = QStringLiteral("S_Letztes_bearbeitete_Projekt");
const QString schluesselVerzeichnis = QStringLiteral("S_Letztes_bearbeitete_Projekt Verzeichnis");
const QString schluesselKeldor = QStringLiteral("Keldor Pfad");

} // namespace

void TFProjektplan::activated()
{
    // Only the first showing chooses a project; the window is shown once per run.
    if (m_aktiviert)
        return;
    m_aktiviert = true;

    Erster_Maskenaufruf = true;
    Projektdaten_loeschen();
    Projekt_Grid->setSelection(Spalte::BSI, 1);
    Stammdaten_wurden_veraendert = false;
    Projektdaten_wurden_veraendert = false;
    Massnahmen_Daten_wurden_veraendert = false;
    listenVerbergen();
    PageControl1->setCurrentWidget(TabSheet3);
    Kapitel_grid->setColWidth(0, Kapitel_grid->viewport()->width());
    Kapitel_grid->setColWidth(1, 0);

    const bool geoeffnet = platform::runCommand([this] {
        if (!letztesProjektLesen())
            return;
        Projekt_holen_und_alle_Felder_fuellen(Vorlauf::Aktuelles_Projekt);
    });
    if (!geoeffnet || Vorlauf::Aktuelles_Projekt.isEmpty()) {
        Vorlauf::Aktuelles_Projekt.clear();
        FProjektVerwaltung->showModal();
        if (platform::terminating())
            return;
    }
    neuerProjektanfang();
}

bool TFProjektplan::letztesProjektLesen()
{
    Vorlauf::Aktuelles_Projekt.clear();
    if (platform::entryNames(Vorlauf::Projekte_verz).isEmpty())
        return false;
    const platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    const QString name = einstellungen.readString(abschnittProjektdaten, schluesselProjekt);
    // A name that is not a folder of Projekte (moved away, or not a plain name) is no project:
    // the user chooses one instead, and nothing is created for it.
    if (platform::windowsTrim(name).isEmpty() || !platform::isPlainName(name) ||
        !platform::directoryExists(Vorlauf::Projekte_verz + name))
        return false;
    Vorlauf::Aktuelles_Projekt = name;
    return true;
}

void TFProjektplan::Projekt_holen_und_alle_Felder_fuellen(const QString& Projekt_lade_Name)
{
    if (platform::windowsTrim(Projekt_lade_Name).isEmpty())
        return;
    {
        // A project whose paths cannot be set leaves the paths as they were.
        const platform::RestoreOnFailure zuruecknehmen(
            [vorher = Vorlauf::pfade] { Vorlauf::pfade = vorher; });
        Vorlauf::Aktuelles_Projekt_Verz = Vorlauf::Projekte_verz + Projekt_lade_Name;
        FVorlauf->Projekt_Pfade_setzen(Projekt_lade_Name);
    }
    TabSheet4->projektdatenZeigen(projektdatenLesen(Vorlauf::Projektdaten_Pfad), Projekt_lade_Name);
    Projekt_Grid->setRowCount(3);
    // Nothing of the project shown before may be written into this one.
    Aktuell_geoeffnete_Rubrik.clear();
    if (platform::fileExists(Vorlauf::Allgemeinplan_Pfad))
        Allgemein_ladenClick();
    else
        planLeeren();
    TabSheet6->keldorListeLeeren();
}

void TFProjektplan::planLeeren()
{
    Aktuell_geoeffnete_Rubrik.clear();
    m_offeneRubrik = Rubrik::Keine;
    alle_Label_im_Nagigation_Panel_aus(Navigation);
    einfuegen->setEnabled(false);
    entfernen->setEnabled(false);
    listenVerbergen();
    notizSchliessen();
    Projekt_Grid->beginUpdate();
    Projekt_Grid->setRowCount(2);
    Projekt_Grid->clearRow(1);
    zeilenNummerieren(Projekt_Grid->gridModel());
    Projekt_Grid->endUpdate();
    Kapitel_grid->beginUpdate();
    Kapitel_grid->setRowCount(1);
    Kapitel_grid->clearRow(0);
    Kapitel_grid->endUpdate();
    Gesamt_Kosten->setText("0  €");
}

void TFProjektplan::Projektdaten_loeschen()
{
    Projekt_Grid->beginUpdate();
    for (int r = 1; r < Projekt_Grid->rowCount(); ++r) {
        Projekt_Grid->clearRow(r);
        Projekt_Grid->setCell(Spalte::Pos, r, QString::number(r));
    }
    Projekt_Grid->endUpdate();
    notizSchliessen();
    TabSheet4->felderLeeren();
}

void TFProjektplan::planZeilenzahlSetzen(int zeilen)
{
    Projekt_Grid->setRowCount(zeilen);
    Projekt_Grid->viewport()->update();
}

void TFProjektplan::katalogAnfuegen(const QString& katalogPfad)
{
    MasterDatei_nach_Projektplan(Projekt_Grid->gridModel(), katalogPfad, QString());
}

void TFProjektplan::notizschluesselVergeben(const QString& praefix)
{
    ::Index_fuer_Memo_setzen(Projekt_Grid->gridModel(), praefix, Vorlauf::Alle_Memos_Verz);
}

void TFProjektplan::planSpeichern(const QString& planPfad)
{
    Speicher_Massnahmen(planPfad, Projekt_Grid->gridModel());
}

void TFProjektplan::projektdatenSeiteZeigen(const QString& bezeichnung)
{
    PageControl1->setCurrentWidget(TabSheet4);
    TabSheet4->bezeichnungSetzen(bezeichnung);
    neuerProjektanfang();
}

void TFProjektplan::neuerProjektanfang()
{
    Erster_Maskenaufruf = true;
    listenVerbergen();
    Projekt_Grid->setSelection(Spalte::BSI, 1);
}

void TFProjektplan::allgemeinNachVerwaltungOeffnen()
{
    Massnahmen_Daten_wurden_veraendert = false;
    InfoMemo_wurden_veraendert = false;
    // The grid may hold a plan built for another project; it must never be saved anywhere.
    Aktuell_geoeffnete_Rubrik.clear();
    if (platform::fileExists(Vorlauf::Allgemeinplan_Pfad))
        Allgemein_ladenClick();
    else
        planLeeren();
}

void TFProjektplan::aenderungenSpeichern()
{
    // A note that cannot be written is reported; the other saves still run.
    platform::runCommand([this] { Details_nach_AlleMemos(); });
    if (Massnahmen_Daten_wurden_veraendert)
        Speicher_Massnahmen(Aktuell_geoeffnete_Rubrik, Projekt_Grid->gridModel());
    if (Stammdaten_wurden_veraendert) {
        TabSheet6->speicher_Stammdaten(Vorlauf::Stammdaten_Pfad);
        Stammdaten_wurden_veraendert = false;
    }
    if (Projektdaten_wurden_veraendert) {
        projektdatenSchreiben(Vorlauf::Projektdaten_Pfad, TabSheet4->projektdatenSammeln());
        Projektdaten_wurden_veraendert = false;
    }
}

void TFProjektplan::Projektverwaltung1Click()
{
    aenderungenSpeichern();
    FProjektVerwaltung->showModal();
}

void TFProjektplan::Beenden1Click()
{
    aenderungenSpeichern();
    einstellungenSchreiben();
    if (platform::dialogs().confirm("Möchten Sie wirklich das Programm beenden ?"))
        closeModal(QDialog::Accepted);
}

void TFProjektplan::einstellungenSchreiben()
{
    platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    einstellungen.writeString(abschnittProjektdaten, schluesselProjekt, Vorlauf::Aktuelles_Projekt);
    einstellungen.writeString(abschnittProjektdaten, schluesselVerzeichnis, Vorlauf::Aktuelles_Projekt_Verz);
    einstellungen.writeString(abschnittProjektdaten, schluesselKeldor, TabSheet6->keldorPfad());
    einstellungen.save();
}

void TFProjektplan::closeRequested()
{
    platform::runCommand([this] { Beenden1Click(); });
}
