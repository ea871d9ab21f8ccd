#include "core/plan/Projekt.h"

#include "core/plan/Memos.h"
#include "core/plan/Plandatei.h"
#include "core/plan/SystemStammDaten.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Regional.h"
#include "platform/RestoreOnFailure.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <algorithm>

using platform::joinPath;

Projekt::Projekt(Vorlauf::Pfade& pfade, QObject* parent) : QObject(parent), m_pfade(pfade)
{
    planSpaltenAnlegen(m_plan);
    kapitelGridAuslegen(m_kapitel);
}

void Projekt::Projekt_Pfade_setzen(const QString& Projekt_Bez)
{
    const QString& ordner = m_pfade.Aktuelles_Projekt_Verz;
    // The project must be an existing folder right inside Projekte: a wrong or vanished path
    // must neither redirect the project's files elsewhere nor create folders outside the workspace.
    // That entry may be a symbolic link to a folder elsewhere (a project kept on a share is the
    // user's choice): reading and saving follow it, deleting a project never does.
    if (!platform::isPlainName(platform::lastPathComponent(ordner)))
        throw platform::Error("E/A-Fehler 123");
    if (!platform::liesDirectlyIn(ordner, m_pfade.Projekte_verz) || !platform::directoryExists(ordner))
        throw platform::Error("E/A-Fehler 3");

    m_pfade.Projektdaten_Pfad = joinPath(ordner, "Projektdaten");
    m_pfade.Allgemeinplan_Pfad = joinPath(ordner, "Allgemeinplan");
    m_pfade.Serverplan_Pfad = joinPath(ordner, "Serverplan");
    m_pfade.Standorteplan_Pfad = joinPath(ordner, "Standorteplan");
    m_pfade.Anwender_server_Pfad = joinPath(ordner, "Anwender_Serverplan");
    m_pfade.Anwender_Infra_Pfad = joinPath(ordner, "Anwender_Infraplan");
    m_pfade.Alle_Memos_Verz = joinPath(ordner, "Memos") + '/';

    if (!platform::directoryExists(m_pfade.Alle_Memos_Verz))
        platform::createDirectory(joinPath(ordner, "Memos"));
    for (const QString* plan : {&m_pfade.Serverplan_Pfad, &m_pfade.Standorteplan_Pfad,
                                &m_pfade.Anwender_server_Pfad, &m_pfade.Anwender_Infra_Pfad})
        platform::createEmptyFile(*plan);

    emit pfadeGesetzt(Projekt_Bez);
}

bool Projekt::laden(const QString& name)
{
    if (platform::windowsTrim(name).isEmpty())
        return false;
    {
        const platform::RestoreOnFailure zuruecknehmen([this, vorher = m_pfade] { m_pfade = vorher; });
        m_pfade.Aktuelles_Projekt_Verz = m_pfade.Projekte_verz + name;
        Projekt_Pfade_setzen(name);
        m_pfade.Aktuelles_Projekt = name;
    }
    Projektdaten daten = projektdatenLesen(m_pfade.Projektdaten_Pfad);
    // A project whose file was never written, or written without a name, still has its own.
    if (daten.bezeichnung.isEmpty())
        daten.bezeichnung = name;
    m_projektdaten = std::move(daten);
    emit projektdatenGeaendert();
    m_plan.setGridRows(3);
    // Nothing of the plan shown before may be written into this project.
    rubrikSchliessen();
    allgemeinOeffnen();
    return true;
}

void Projekt::speichern()
{
    planSpeichern();
    projektdatenSpeichern();
}

bool Projekt::anlegen(const QString& name, const std::function<void(int)>& fortschritt)
{
    if (!projektordnerAnlegen(name))
        return false;
    planeAnlegen(name, fortschritt);
    return true;
}

bool Projekt::projektVorhanden(const QString& name) const
{
    // A project made on Windows may differ from the new name only in letter case; there the
    // two would be one folder.
    if (platform::directoryExists(m_pfade.Projekte_verz + name))
        return true;
    const QStringList namen = platform::subfolderNames(m_pfade.Projekte_verz);
    return std::any_of(namen.cbegin(), namen.cend(), [&name](const QString& vorhanden) {
        return platform::sameTextNoCase(vorhanden, name);
    });
}

bool Projekt::projektordnerAnlegen(const QString& name)
{
    // The name becomes a folder that a Windows installation must open too, and the name is
    // stored in Windows-1252 files: a name either cannot hold is refused as Windows refuses it.
    if (!platform::isPlainNewName(name) || !platform::fitsCp1252(name))
        throw platform::Error("E/A-Fehler 123");
    if (projektVorhanden(name))
        return false;
    // A catalogue that cannot be read would leave a project with missing plans behind.
    for (const QString* katalog :
         {&m_pfade.Master_Allgemein_Pfad, &m_pfade.Master_System_Pfad, &m_pfade.Master_Infrastruktur_Pfad})
        platform::readFileBytes(*katalog);
    platform::createDirectory(m_pfade.Projekte_verz + name);
    return true;
}

void Projekt::planeAnlegen(const QString& name, const std::function<void(int)>& fortschritt)
{
    const auto melden = [&fortschritt](int prozent) {
        if (fortschritt)
            fortschritt(prozent);
    };
    // An addition that fails half-way leaves the project that was current before. The folder
    // and what was written into it stay.
    const platform::RestoreOnFailure zuruecknehmen([this, vorher = m_pfade] { m_pfade = vorher; });
    m_pfade.Aktuelles_Projekt_Verz = m_pfade.Projekte_verz + name;
    m_pfade.Aktuelles_Projekt = name;
    Projekt_Pfade_setzen(name);
    // The plan is built anew and belongs to no area: no save point may write it anywhere.
    rubrikSchliessen();

    // The general plan is built below the rows the plan already has; emptied, they are not
    // written.
    Projektdaten_loeschen();
    MasterDatei_nach_Projektplan(m_plan, m_pfade.Master_Allgemein_Pfad, QString());
    notizschluesselVergeben("A");
    Speicher_Massnahmen(m_pfade.Allgemeinplan_Pfad, m_plan);
    melden(33);

    // The IT systems and IT infrastructure plans each start from an empty plan; the progress
    // shows once a catalogue is in, after a pause.
    struct Katalogplan
    {
        QString Vorlauf::Pfade::*katalog;
        const char* praefix;
        QString Vorlauf::Pfade::*plan;
        int prozent;
    };
    const Katalogplan weitere[] = {
        {&Vorlauf::Pfade::Master_System_Pfad, "S", &Vorlauf::Pfade::Serverplan_Pfad, 66},
        {&Vorlauf::Pfade::Master_Infrastruktur_Pfad, "R", &Vorlauf::Pfade::Standorteplan_Pfad, 96},
    };
    for (const Katalogplan& k : weitere) {
        Projektdaten_loeschen();
        m_plan.setGridRows(2);
        MasterDatei_nach_Projektplan(m_plan, m_pfade.*k.katalog, QString());
        platform::pause(pausenlaenge);
        melden(k.prozent);
        notizschluesselVergeben(QString::fromLatin1(k.praefix));
        Speicher_Massnahmen(m_pfade.*k.plan, m_plan);
    }

    m_projektdaten.bezeichnung = name;
    emit projektdatenGeaendert();
}

QString Projekt::rubrikPfad(Rubrik rubrik) const
{
    switch (rubrik) {
    case Rubrik::Allgemein:
        return m_pfade.Allgemeinplan_Pfad;
    case Rubrik::ITSysteme:
        return m_pfade.Serverplan_Pfad;
    case Rubrik::ITInfrastruktur:
        return m_pfade.Standorteplan_Pfad;
    case Rubrik::SpezifischeServer:
        return m_pfade.Anwender_server_Pfad;
    case Rubrik::SpezifischeInfrastruktur:
        return m_pfade.Anwender_Infra_Pfad;
    case Rubrik::Keine:
        break;
    }
    return {};
}

bool Projekt::rubrikWechseln(Rubrik rubrik)
{
    // Without a general plan the open plan stays as it is.
    if (rubrik == Rubrik::Allgemein && !platform::fileExists(m_pfade.Allgemeinplan_Pfad))
        return false;
    // The open plan is saved first; when that fails the switch stops here, with the old area
    // still open and its flag still set, so the next save point tries again.
    planSpeichern();
    emit planWirdGewechselt();

    // The new plan is read before the open area changes: a plan that cannot be read leaves the
    // old area open, with its rows in the plan and its file as the save target, so no later save
    // can write those rows into the other area's file.
    const QString pfad = rubrikPfad(rubrik);
    Projektplan_laden(pfad);
    m_geoeffneteRubrik = pfad;
    m_offeneRubrik = rubrik;
    setInfoMemo_wurden_veraendert(false);
    setMassnahmen_Daten_wurden_veraendert(false);
    emit rubrikGeoeffnet(rubrik);
    return true;
}

void Projekt::allgemeinOeffnen()
{
    if (!rubrikWechseln(Rubrik::Allgemein))
        planLeeren();
}

void Projekt::Projektplan_laden(const QString& Pfad)
{
    if (Pfad.isEmpty())
        return;
    notizSchliessen();
    plandateiLaden(Pfad, m_plan, m_kapitel);
    setMassnahmen_Daten_wurden_veraendert(false);
    gesamtKostenSetzen(QStringLiteral("  €"));
}

void Projekt::planSpeichern()
{
    if (m_massnahmen)
        Speicher_Massnahmen(m_geoeffneteRubrik, m_plan);
}

void Projekt::rubrikSchliessen()
{
    m_geoeffneteRubrik.clear();
    m_offeneRubrik = Rubrik::Keine;
}

void Projekt::planLeeren()
{
    rubrikSchliessen();
    notizSchliessen();
    m_plan.beginUpdate();
    m_plan.setGridRows(2);
    m_plan.clearRow(1);
    zeilenNummerieren(m_plan);
    m_plan.endUpdate();
    m_kapitel.beginUpdate();
    m_kapitel.setGridRows(1);
    m_kapitel.clearRow(0);
    m_kapitel.endUpdate();
    gesamtKostenSetzen(QStringLiteral("  €"));
    emit planGeleert();
}

void Projekt::Projektdaten_loeschen()
{
    m_plan.beginUpdate();
    for (int r = 1; r < m_plan.gridRows(); ++r) {
        m_plan.clearRow(r);
        m_plan.setCell(Spalte::Pos, r, QString::number(r));
    }
    m_plan.endUpdate();
    notizSchliessen();
    m_projektdaten = Projektdaten();
    m_projektdaten.startDatum = platform::dateToStr(platform::today());
    m_projektdaten.endeDatum = m_projektdaten.startDatum;
    emit projektdatenGeaendert();
}

void Projekt::notizschluesselVergeben(const QString& praefix)
{
    Index_fuer_Memo_setzen(m_plan, praefix, m_pfade.Alle_Memos_Verz);
}

void Projekt::gesamtKostenAuffrischen()
{
    gesamtKostenSetzen(QStringLiteral("  Euro"));
}

void Projekt::gesamtKostenSetzen(const QString& einheit)
{
    m_gesamtKosten = QString::number(rechne_Gesamtkosten(m_plan)) + einheit;
    emit gesamtKostenGeaendert(m_gesamtKosten);
}

std::optional<QStringList> Projekt::notizOeffnen(int zeile)
{
    notizSchliessen();
    // A key that cannot name a file gives no note.
    const QString schluessel = m_plan.cell(Spalte::Memostempel, zeile);
    if (!istNotizschluessel(schluessel) || m_pfade.Alle_Memos_Verz.isEmpty())
        return std::nullopt;
    // The key is held only once the note was read: a note that cannot be read must never be
    // taken for an emptied one and deleted at the next save point.
    QStringList zeilen = notizLesen(m_pfade.Alle_Memos_Verz, schluessel);
    m_notizSchluessel = schluessel;
    m_notizVerzeichnis = m_pfade.Alle_Memos_Verz;
    return zeilen;
}

void Projekt::notizSchliessen()
{
    m_notizSchluessel.clear();
    m_notizVerzeichnis.clear();
    emit notizGeschlossen();
}

void Projekt::notizSpeichern(const QStringList& zeilen)
{
    if (!m_infoMemo || m_notizSchluessel.isEmpty())
        return;
    if (platform::windowsTrim(zeilen.join(u'\n')).isEmpty() &&
        notizVorhanden(m_notizVerzeichnis, m_notizSchluessel)) {
        if (notizLoeschen(m_notizVerzeichnis, m_notizSchluessel))
            setInfoMemo_wurden_veraendert(false);
        return;
    }
    notizSchreiben(m_notizVerzeichnis, m_notizSchluessel, zeilen);
    setInfoMemo_wurden_veraendert(false);
}

void Projekt::projektdatenSpeichern()
{
    if (!m_projektdatenFlag)
        return;
    projektdatenSchreiben(m_pfade.Projektdaten_Pfad, m_projektdaten);
    setProjektdaten_wurden_veraendert(false);
}

void Projekt::setMassnahmen_Daten_wurden_veraendert(bool wert)
{
    flagSetzen(m_massnahmen, wert);
}

void Projekt::setStammdaten_wurden_veraendert(bool wert)
{
    flagSetzen(m_stammdaten, wert);
}

void Projekt::setProjektdaten_wurden_veraendert(bool wert)
{
    flagSetzen(m_projektdatenFlag, wert);
}

void Projekt::setInfoMemo_wurden_veraendert(bool wert)
{
    flagSetzen(m_infoMemo, wert);
}

void Projekt::flagSetzen(bool& flag, bool wert)
{
    if (flag == wert)
        return;
    flag = wert;
    emit aenderungsflagsGeaendert();
}
