// The life of a project in the main window: the first activation, opening a project, the
// commands that leave it, and the settings file that remembers the last project.
#include "gui/plan/Projektplan.h"

#include "gui/plan/PlanGitter.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/StammdatenSeite.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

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
    m_projekt.Projektdaten_loeschen();
    Projekt_Grid->setSelection(Spalte::BSI, 1);
    m_projekt.setStammdaten_wurden_veraendert(false);
    m_projekt.setProjektdaten_wurden_veraendert(false);
    m_projekt.setMassnahmen_Daten_wurden_veraendert(false);
    listenVerbergen();
    PageControl1->setCurrentWidget(TabSheet3);
    Kapitel_grid->setColWidth(0, Kapitel_grid->viewport()->width());
    Kapitel_grid->setColWidth(1, 0);

    QString& Aktuelles_Projekt = m_projekt.pfade().Aktuelles_Projekt;
    const bool geoeffnet = platform::runCommand([&] {
        if (!letztesProjektLesen())
            return;
        Projekt_holen_und_alle_Felder_fuellen(Aktuelles_Projekt);
    });
    if (!geoeffnet || Aktuelles_Projekt.isEmpty()) {
        Aktuelles_Projekt.clear();
        nebenfenster().projektVerwaltung.showModal();
        if (platform::terminating())
            return;
    }
    neuerProjektanfang();
}

bool TFProjektplan::letztesProjektLesen()
{
    Vorlauf::Pfade& pfade = m_projekt.pfade();
    pfade.Aktuelles_Projekt.clear();
    if (platform::entryNames(pfade.Projekte_verz).isEmpty())
        return false;
    const platform::IniFile einstellungen(pfade.Einstellung_Pfad);
    const QString name = einstellungen.readString(abschnittProjektdaten, schluesselProjekt);
    // A name that is not a folder of Projekte (moved away, or not a plain name) is no project:
    // the user chooses one instead, and nothing is created for it.
    if (platform::windowsTrim(name).isEmpty() || !platform::isPlainName(name) ||
        !platform::directoryExists(pfade.Projekte_verz + name))
        return false;
    pfade.Aktuelles_Projekt = name;
    return true;
}

void TFProjektplan::Projekt_holen_und_alle_Felder_fuellen(const QString& Projekt_lade_Name)
{
    if (m_projekt.laden(Projekt_lade_Name))
        TabSheet6->keldorListeLeeren();
}

void TFProjektplan::projektdatenZeigen()
{
    const Projektdaten& daten = m_projekt.projektdaten();
    TabSheet4->projektdatenZeigen(daten, daten.bezeichnung);
}

void TFProjektplan::projektdatenGeaendert()
{
    m_projekt.projektdatenUebernehmen(TabSheet4->projektdatenSammeln());
    m_projekt.setProjektdaten_wurden_veraendert(true);
}

void TFProjektplan::projektdatenSeiteZeigen()
{
    PageControl1->setCurrentWidget(TabSheet4);
    neuerProjektanfang();
}

void TFProjektplan::neuerProjektanfang()
{
    Erster_Maskenaufruf = true;
    listenVerbergen();
    Projekt_Grid->setSelection(Spalte::BSI, 1);
}

void TFProjektplan::aenderungenSpeichern()
{
    // A note that cannot be written is reported; the other saves still run.
    platform::runCommand([this] { Details_nach_AlleMemos(); });
    m_projekt.planSpeichern();
    if (m_projekt.Stammdaten_wurden_veraendert()) {
        TabSheet6->speicher_Stammdaten(m_projekt.pfade().Stammdaten_Pfad);
        m_projekt.setStammdaten_wurden_veraendert(false);
    }
    // What is written is what the page shows now.
    if (m_projekt.Projektdaten_wurden_veraendert())
        m_projekt.projektdatenUebernehmen(TabSheet4->projektdatenSammeln());
    m_projekt.projektdatenSpeichern();
}

void TFProjektplan::Projektverwaltung1Click()
{
    aenderungenSpeichern();
    nebenfenster().projektVerwaltung.showModal();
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
    const Vorlauf::Pfade& pfade = m_projekt.pfade();
    platform::IniFile einstellungen(pfade.Einstellung_Pfad);
    einstellungen.writeString(abschnittProjektdaten, schluesselProjekt, pfade.Aktuelles_Projekt);
    einstellungen.writeString(abschnittProjektdaten, schluesselVerzeichnis, pfade.Aktuelles_Projekt_Verz);
    einstellungen.writeString(abschnittProjektdaten, schluesselKeldor, TabSheet6->keldorPfad());
    einstellungen.save();
}

void TFProjektplan::closeRequested()
{
    platform::runCommand([this] { Beenden1Click(); });
}
