#pragma once

#include "core/plan/Pfade.h"
#include "core/plan/Projektdaten.h"
#include "platform/StringGridModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The five plans of a project.
enum class Rubrik
{
    Keine,
    Allgemein,
    ITSysteme,
    ITInfrastruktur,
    SpezifischeServer,
    SpezifischeInfrastruktur
};

// The open project: its paths, the plan of its open area with the chapter list, the note of the
// current plan row, its project data and the change flags that the save points read. Windows show
// it and change it through its operations; its signals tell them what to show anew. It needs no
// window, so a project can be created, opened, loaded and saved on bare models.
class Projekt : public QObject
{
    Q_OBJECT

public:
    // The project keeps its paths in `pfade`, which must outlive it (the program's are the
    // workspace's, which the rest of the program reads by their names).
    explicit Projekt(Vorlauf::Pfade& pfade, QObject* parent = nullptr);

    Vorlauf::Pfade& pfade() { return m_pfade; }
    const Vorlauf::Pfade& pfade() const { return m_pfade; }

    // The plan of the open area (14 columns, the titles in row 0) and its chapter list (title and
    // plan row, no titles).
    platform::StringGridModel& plan() { return m_plan; }
    const platform::StringGridModel& plan() const { return m_plan; }
    platform::StringGridModel& kapitel() { return m_kapitel; }
    const platform::StringGridModel& kapitel() const { return m_kapitel; }

    // Sets the paths of the project in Aktuelles_Projekt_Verz, creates its "Memos" folder and the
    // missing empty plan files of the four other areas. Throws platform::Error, changing no path,
    // when that folder is not an existing folder directly inside Projekte; a failure after the
    // paths were set leaves them set.
    void Projekt_Pfade_setzen(const QString& Projekt_Bez);

    // Opens the named project (its folder's name): its paths (all of them as they were when that
    // fails), its project data, and its general plan, or an empty plan when it has none. The open
    // plan's pending change is written nowhere. False, doing nothing, for a name of blanks.
    bool laden(const QString& name);
    // The save of the open project: the open plan, then the project data, each when its flag is
    // set. Throws platform::Error, leaving the flag set, when a file cannot be written.
    void speichern();
    // Creates a project with its three plans built from the catalogues (projektordnerAnlegen,
    // then planeAnlegen); false, creating nothing, when a project of that name exists.
    bool anlegen(const QString& name, const std::function<void(int)>& fortschritt = {});
    // The checks and the folder of a new project. Throws platform::Error "E/A-Fehler 123",
    // creating nothing, for a name that cannot be a folder on Windows too or cannot be stored in
    // Windows-1252, and the read error of a catalogue that cannot be read; false when a project of
    // that name exists, whatever its letter case.
    bool projektordnerAnlegen(const QString& name);
    // Makes the new project in its folder the current one and builds its general, IT systems and
    // IT infrastructure plans from their catalogues in the plan, one after the other, with note
    // keys "A", "S" and "R", and saves each: the general plan below the rows the plan already has
    // (emptied), the other two below one empty row.
    // `fortschritt` is told 33 when the general plan is saved, and 66 and 96 when the IT systems
    // and the IT infrastructure catalogues are in, each after a pause of `pausenlaenge`, handling
    // no events. Afterwards the project data hold the new name and the plan holds the IT
    // infrastructure plan, belonging to no open area. A failure puts every path back.
    void planeAnlegen(const QString& name, const std::function<void(int)>& fortschritt);
    // The pause before each of the IT plans, in milliseconds.
    static constexpr int pausenlaenge = 1000;
    // Whether Projekte holds a folder of that name, whatever its letter case.
    bool projektVorhanden(const QString& name) const;

    // The open area, and the plan file it is saved to; none and empty until an area is opened.
    Rubrik offeneRubrik() const { return m_offeneRubrik; }
    const QString& Aktuell_geoeffnete_Rubrik() const { return m_geoeffneteRubrik; }
    // The plan file of an area; empty for none.
    QString rubrikPfad(Rubrik rubrik) const;
    // The area switch: saves the open plan when it changed, lets the note of the current row be
    // saved, loads the area's plan and makes it the open area with both flags clear. False,
    // doing nothing, for the general area when its plan file does not exist. Throws
    // platform::Error when the open plan cannot be saved or the new one cannot be read; the old
    // area stays open then, with its plan and its flag.
    bool rubrikWechseln(Rubrik rubrik);
    // Opens the general area, or empties the plan when the project has no general plan.
    void allgemeinOeffnen();
    // Loads the plan file into the plan and the chapter list, closes the note, clears the plan's
    // flag and sets the cost total. An empty path changes nothing.
    void Projektplan_laden(const QString& Pfad);
    // Writes the plan to the open area's file when its flag is set; the flag stays set.
    void planSpeichern();
    // No open area: an empty plan row, an empty chapter, no note, a cost total of 0.
    void planLeeren();
    // Empties every plan row (numbered again, the row count kept), closes the note and empties
    // the project data: no name, both dates today, no history.
    void Projektdaten_loeschen();
    // Gives every plan row without a note key a new key with this prefix.
    void notizschluesselVergeben(const QString& praefix);

    // The cost total as shown: the sum and "  €" after a load, "  Euro" after a refresh.
    const QString& Gesamt_Kosten() const { return m_gesamtKosten; }
    void gesamtKostenAuffrischen();

    // The note of a plan row: its lines, read from the notes folder; the project then holds the
    // row's key and folder as those of the note shown. Nothing, and no note held, for a row whose
    // key cannot name a note file or before there is a notes folder. Throws platform::Error when
    // the note cannot be read, holding no note then.
    std::optional<QStringList> notizOeffnen(int zeile);
    // Holds no note any more.
    void notizSchliessen();
    // Saves the lines as the note held, when the note's flag is set: a note emptied (only blanks
    // left) is deleted, any other is written. The flag is cleared once it is saved.
    void notizSpeichern(const QStringList& zeilen);

    const Projektdaten& projektdaten() const { return m_projektdaten; }
    // The project data as the user edited them where they are shown; since that place shows them
    // already, nothing is announced.
    void projektdatenUebernehmen(const Projektdaten& daten) { m_projektdaten = daten; }
    // Writes the project data file when the project data's flag is set, then clears the flag.
    void projektdatenSpeichern();

    // The change flags: the open plan, the master data, the project data, the note of the
    // current row. The save points write what is flagged.
    bool Massnahmen_Daten_wurden_veraendert() const { return m_massnahmen; }
    bool Stammdaten_wurden_veraendert() const { return m_stammdaten; }
    bool Projektdaten_wurden_veraendert() const { return m_projektdatenFlag; }
    bool InfoMemo_wurden_veraendert() const { return m_infoMemo; }
    void setMassnahmen_Daten_wurden_veraendert(bool wert);
    void setStammdaten_wurden_veraendert(bool wert);
    void setProjektdaten_wurden_veraendert(bool wert);
    void setInfoMemo_wurden_veraendert(bool wert);

signals:
    // The project's paths were set; the name is the one the caption shows.
    void pfadeGesetzt(const QString& Projekt_Bez);
    // The open plan was saved and is about to be replaced by an area's plan: whoever shows the
    // note of the current row saves it now.
    void planWirdGewechselt();
    // An area was opened; the plan holds its rows.
    void rubrikGeoeffnet(Rubrik rubrik);
    // There is no open area any more and the plan is empty.
    void planGeleert();
    // No note is held any more.
    void notizGeschlossen();
    void gesamtKostenGeaendert(const QString& Gesamt_Kosten);
    // The project data were replaced (read, emptied or named).
    void projektdatenGeaendert();
    // One of the change flags changed.
    void aenderungsflagsGeaendert();

private:
    void flagSetzen(bool& flag, bool wert);
    // No open area: the plan is saved nowhere until an area is opened.
    void rubrikSchliessen();
    void gesamtKostenSetzen(const QString& einheit);

    Vorlauf::Pfade& m_pfade;
    platform::StringGridModel m_plan;
    platform::StringGridModel m_kapitel;
    Rubrik m_offeneRubrik = Rubrik::Keine;
    QString m_geoeffneteRubrik;
    QString m_gesamtKosten;
    // The note held: its key and notes folder, empty while there is none.
    QString m_notizSchluessel;
    QString m_notizVerzeichnis;
    Projektdaten m_projektdaten;
    bool m_massnahmen = false;
    bool m_stammdaten = false;
    bool m_projektdatenFlag = false;
    bool m_infoMemo = false;
};
