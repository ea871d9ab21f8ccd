#pragma once

#include "platform/Form.h"

#include <QString>

class Hauptfenster;

// The workspace: every folder and file path of the program, set once at start-up from the
// program's own folder, and the paths of the open project, set whenever a project is opened.
// Folder paths that other code extends with a file name end in "/" where noted.
namespace Vorlauf {

extern QString Dir;       // the program folder, ending in "/"
extern QString Hauptverz; // the same as Dir
extern QString Verz;      // Dir + "DatProj"
extern QString cat_Verz;  // the catalogue folder, installed with the program, never created
extern QString Keldortemp_verz;
extern QString Projekte_verz; // ends in "/"
extern QString Einstellungen_Verz;
extern QString Anhang_Verz;
extern QString Anhang_uebergeordnete_Dokus_Verz;
extern QString Einstellung_Pfad;
extern QString Stammdaten_Pfad;
extern QString Master_Allgemein_Pfad;
extern QString Master_System_Pfad;
extern QString Master_Infrastruktur_Pfad;
extern QString Master_Server_Allgemein_Pfad;
extern QString Master_Server_Virtuell_Pfad;
extern QString Master_ServerRaum_Pfad;
extern QString Master_TechnikRaum_Pfad;

extern QString Aktuelles_Projekt;
extern QString Aktuelles_Projekt_Verz; // Projekte_verz + the project's name
extern QString Projektdaten_Pfad;
extern QString Allgemeinplan_Pfad;
extern QString Serverplan_Pfad;
extern QString Standorteplan_Pfad;
extern QString Anwender_server_Pfad;
extern QString Anwender_Infra_Pfad;
extern QString Alle_Memos_Verz; // ends in "/"

// Footer positions of the printed plan, in 0.1 mm.
constexpr int HFuss_text_hoehe = -2770;
constexpr int HFuss_strich_hoehe = -2760;
constexpr int HFuss_text_rechts = 1600;
constexpr int HFuss_text_mitte = 1000;

// Derives the workspace paths from the program folder. Catalogue files keep the name they
// have in the catalogue folder, whatever its letter case, since they come from Windows.
void Pfade_setzen(const QString& programmVerzeichnis);

// Creates the missing data folders (one level each, in order) and an empty settings file when
// there is none. Throws platform::Error when a folder or the file cannot be made.
void Arbeitsbereich_anlegen();

// Forgets every path (tests start each case afresh).
void Pfade_zuruecksetzen();

} // namespace Vorlauf

// The invisible start-up window: runs the start-up, shows the main window modally for the
// whole run and ends the program when the main window has closed.
class TFVorlauf : public platform::Form
{
    Q_OBJECT

public:
    explicit TFVorlauf(QWidget* parent = nullptr);

    void setHauptfenster(Hauptfenster* fenster) { m_hauptfenster = fenster; }

    // The whole start-up, run once from the program block; returns the program's exit code
    // after the main window has closed. A data folder or settings file that cannot be created
    // shows the error box and ends the program with a non-zero code.
    int FormShow(const QString& programmVerzeichnis);

    // Sets the paths of the project in Aktuelles_Projekt_Verz, creates its "Memos" folder and
    // the missing empty plan files, and puts the project's name into the main window's caption.
    // Throws platform::Error, changing no path, when that folder is not an existing folder
    // directly inside Projekte.
    void Projekt_Pfade_setzen(const QString& Projekt_Bez);

private:
    Hauptfenster* m_hauptfenster = nullptr;
};

extern TFVorlauf* FVorlauf;
