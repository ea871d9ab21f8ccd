#pragma once

#include <QString>

namespace platform {
class Form;
}

// What the workspace windows need of the main window, so that they do not depend on its
// library: the main window implements it.
class Hauptfenster
{
public:
    virtual ~Hauptfenster() = default;

    virtual platform::Form& fenster() = 0;

    // Start-up: lays out the main window's grids, then loads the master data and fills the
    // lists of implementation states.
    virtual void gitterAuslegen() = 0;
    virtual void stammdatenLaden() = 0;

    // Building a new project's plans in the plan grid.
    // Empties the plan rows (numbered), the note, the project name, dates and history.
    virtual void Projektdaten_loeschen() = 0;
    virtual void planZeilenzahlSetzen(int zeilen) = 0;
    // Appends the catalogue's rows with an empty heading; throws when it cannot be read.
    virtual void katalogAnfuegen(const QString& katalogPfad) = 0;
    virtual void notizschluesselVergeben(const QString& praefix) = 0;
    // Writes the plan grid to the plan file; throws when it cannot be written.
    virtual void planSpeichern(const QString& planPfad) = 0;

    // After a project was added: the project data page with the new project's name.
    virtual void projektdatenSeiteZeigen(const QString& bezeichnung) = 0;
    // Opens the named project into the main window (plan paths, project data, general plan).
    virtual void Projekt_holen_und_alle_Felder_fuellen(const QString& Projekt_lade_Name) = 0;
    // After a project was opened or added: the next cell entry saves no note, cell (1, 1) is
    // selected.
    virtual void neuerProjektanfang() = 0;
    // Leaving the project management window: forgets pending plan and note changes and opens
    // the general plan of the current project; without one, the plan is emptied.
    virtual void allgemeinNachVerwaltungOeffnen() = 0;
};
