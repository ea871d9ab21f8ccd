#pragma once

#include <QString>

namespace platform {
class Form;
}

// What the workspace windows need of the main window, so that they do not depend on its
// library: the main window implements it. The open project does not live in the window; the
// workspace windows reach it directly.
class Hauptfenster
{
public:
    virtual ~Hauptfenster() = default;

    virtual platform::Form& fenster() = 0;

    // Start-up: lays out the main window's grids, then loads the master data and fills the
    // lists of implementation states.
    virtual void gitterAuslegen() = 0;
    virtual void stammdatenLaden() = 0;

    // After a project was added: the project data page.
    virtual void projektdatenSeiteZeigen() = 0;
    // Opens the named project into the main window (plan paths, project data, general plan).
    virtual void Projekt_holen_und_alle_Felder_fuellen(const QString& Projekt_lade_Name) = 0;
    // After a project was opened or added: the next cell entry saves no note, cell (1, 1) is
    // selected.
    virtual void neuerProjektanfang() = 0;
};
