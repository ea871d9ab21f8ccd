// The life of a project in the main window: the first activation, opening a project, the
// commands that leave it, and the settings file that remembers the last project.
#include "plan/Projektplan.h"

#include "plan/Plandatei.h"
#include "plan/Projektdaten.h"
#include "plan/ProjektdatenSeite.h"
#include "plan/StammdatenSeite.h"
#include "plan/core/Memos.h"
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

const QString Abschnitt_Projektdaten = QStringLiteral("Projektdaten");
const QString Schluessel_Projekt = QStringLiteral("S_Letztes_bearbeitete_Projekt");
const QString Schluessel_Verzeichnis = QStringLiteral("S_Letztes_bearbeitete_Projekt Verzeichnis");
const QString Schluessel_Keldor = QStringLiteral("Keldor Pfad");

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
    Listen_verbergen();
    PageControl1->setCurrentWidget(TabSheet3);
    Kapitel_grid->setColWidth(0, Kapitel_grid->viewport()->width());
    Kapitel_grid->setColWidth(1, 0);

    const bool geoeffnet = platform::runCommand([this] {
        if (!Letztes_Projekt_lesen())
            return;
        Projekt_holen_und_alle_Felder_fuellen(Vorlauf::Aktuelles_Projekt);
    });
    if (!geoeffnet || Vorlauf::Aktuelles_Projekt.isEmpty()) {
        Vorlauf::Aktuelles_Projekt.clear();
        FProjektVerwaltung->showModal();
        if (platform::terminating())
            return;
    }
    Neuer_Projektanfang();
}

bool TFProjektplan::Letztes_Projekt_lesen()
{
    Vorlauf::Aktuelles_Projekt.clear();
    if (platform::entryNames(Vorlauf::Projekte_verz).isEmpty())
        return false;
    const platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    const QString name = einstellungen.readString(Abschnitt_Projektdaten, Schluessel_Projekt);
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
    TabSheet4->Projektdaten_zeigen(Projektdaten_lesen(Vorlauf::Projektdaten_Pfad), Projekt_lade_Name);
    Projekt_Grid->setRowCount(3);
    // Nothing of the project shown before may be written into this one.
    Aktuell_geoeffnete_Rubrik.clear();
    if (platform::fileExists(Vorlauf::Allgemeinplan_Pfad))
        Allgemein_ladenClick();
    else
        Plan_leeren();
    TabSheet6->keldor_CheckListBox->clear();
}

void TFProjektplan::Plan_leeren()
{
    Aktuell_geoeffnete_Rubrik.clear();
    m_offeneRubrik = Rubrik::Keine;
    alle_Label_im_Nagigation_Panel_aus(Navigation);
    einfuegen->setEnabled(false);
    entfernen->setEnabled(false);
    Listen_verbergen();
    Notiz_schliessen();
    Projekt_Grid->beginUpdate();
    Projekt_Grid->setRowCount(2);
    Projekt_Grid->clearRow(1);
    Zeilen_nummerieren(Projekt_Grid->gridModel());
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
    Notiz_schliessen();
    TabSheet4->Felder_leeren();
}

void TFProjektplan::Plan_Zeilenzahl_setzen(int zeilen)
{
    Projekt_Grid->setRowCount(zeilen);
    Projekt_Grid->viewport()->update();
}

void TFProjektplan::Katalog_anfuegen(const QString& katalogPfad)
{
    MasterDatei_nach_Projektplan(Projekt_Grid->gridModel(), katalogPfad, QString());
}

void TFProjektplan::Index_fuer_Memo_setzen(const QString& PraeFix)
{
    ::Index_fuer_Memo_setzen(Projekt_Grid->gridModel(), PraeFix, Vorlauf::Alle_Memos_Verz);
}

void TFProjektplan::Plan_speichern(const QString& planPfad)
{
    Speicher_Massnahmen(planPfad, Projekt_Grid->gridModel());
}

void TFProjektplan::Projektdaten_Seite_zeigen(const QString& Bezeichnung)
{
    PageControl1->setCurrentWidget(TabSheet4);
    TabSheet4->Bezeichnung_setzen(Bezeichnung);
    Neuer_Projektanfang();
}

void TFProjektplan::Neuer_Projektanfang()
{
    Erster_Maskenaufruf = true;
    Listen_verbergen();
    Projekt_Grid->setSelection(Spalte::BSI, 1);
}

void TFProjektplan::Allgemein_nach_Verwaltung_oeffnen()
{
    Massnahmen_Daten_wurden_veraendert = false;
    InfoMemo_wurden_veraendert = false;
    // The grid may hold a plan built for another project; it must never be saved anywhere.
    Aktuell_geoeffnete_Rubrik.clear();
    if (platform::fileExists(Vorlauf::Allgemeinplan_Pfad))
        Allgemein_ladenClick();
    else
        Plan_leeren();
}

void TFProjektplan::Aenderungen_speichern()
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
        Projektdaten_schreiben(Vorlauf::Projektdaten_Pfad, TabSheet4->Projektdaten_sammeln());
        Projektdaten_wurden_veraendert = false;
    }
}

void TFProjektplan::Projektverwaltung1Click()
{
    Aenderungen_speichern();
    FProjektVerwaltung->showModal();
}

void TFProjektplan::Beenden1Click()
{
    Aenderungen_speichern();
    Einstellungen_schreiben();
    if (platform::dialogs().confirm("Möchten Sie wirklich das Programm beenden ?"))
        closeModal(QDialog::Accepted);
}

void TFProjektplan::Einstellungen_schreiben()
{
    platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    einstellungen.writeString(Abschnitt_Projektdaten, Schluessel_Projekt, Vorlauf::Aktuelles_Projekt);
    einstellungen.writeString(Abschnitt_Projektdaten, Schluessel_Verzeichnis,
                              Vorlauf::Aktuelles_Projekt_Verz);
    einstellungen.writeString(Abschnitt_Projektdaten, Schluessel_Keldor, TabSheet6->Keldor_Pfad());
    einstellungen.save();
}

void TFProjektplan::closeRequested()
{
    platform::runCommand([this] { Beenden1Click(); });
}
