#pragma once

#include "core/plan/Pfade.h"
#include "platform/Form.h"

#include <QString>

class Hauptfenster;
class Projekt;

// The workspace: every folder and file path of the program, set once at start-up from the
// program's own folder, and the paths of the open project, set whenever a project is opened.
namespace Vorlauf {

inline Pfade pfade;

// Each path under the name the rest of the program knows it by.
inline QString& Dir = pfade.Dir;
inline QString& Hauptverz = pfade.Hauptverz;
inline QString& Verz = pfade.Verz;
inline QString& cat_Verz = pfade.cat_Verz;
inline QString& Keldortemp_verz = pfade.Keldortemp_verz;
inline QString& Projekte_verz = pfade.Projekte_verz;
inline QString& Einstellungen_Verz = pfade.Einstellungen_Verz;
inline QString& Anhang_Verz = pfade.Anhang_Verz;
inline QString& Anhang_uebergeordnete_Dokus_Verz = pfade.Anhang_uebergeordnete_Dokus_Verz;
inline QString& Einstellung_Pfad = pfade.Einstellung_Pfad;
inline QString& Stammdaten_Pfad = pfade.Stammdaten_Pfad;
inline QString& Master_Allgemein_Pfad = pfade.Master_Allgemein_Pfad;
inline QString& Master_System_Pfad = pfade.Master_System_Pfad;
inline QString& Master_Infrastruktur_Pfad = pfade.Master_Infrastruktur_Pfad;
inline QString& Master_Server_Allgemein_Pfad = pfade.Master_Server_Allgemein_Pfad;
inline QString& Master_Server_Virtuell_Pfad = pfade.Master_Server_Virtuell_Pfad;
inline QString& Master_ServerRaum_Pfad = pfade.Master_ServerRaum_Pfad;
inline QString& Master_TechnikRaum_Pfad = pfade.Master_TechnikRaum_Pfad;

inline QString& Aktuelles_Projekt = pfade.Aktuelles_Projekt;
inline QString& Aktuelles_Projekt_Verz = pfade.Aktuelles_Projekt_Verz;
inline QString& Projektdaten_Pfad = pfade.Projektdaten_Pfad;
inline QString& Allgemeinplan_Pfad = pfade.Allgemeinplan_Pfad;
inline QString& Serverplan_Pfad = pfade.Serverplan_Pfad;
inline QString& Standorteplan_Pfad = pfade.Standorteplan_Pfad;
inline QString& Anwender_server_Pfad = pfade.Anwender_server_Pfad;
inline QString& Anwender_Infra_Pfad = pfade.Anwender_Infra_Pfad;
inline QString& Alle_Memos_Verz = pfade.Alle_Memos_Verz;

// Derives the workspace paths from the program folder. Catalogue files keep the name they
// have in the catalogue folder, whatever its letter case, since they come from Windows.
void pfadeSetzen(const QString& programmVerzeichnis);

// Creates the missing data folders (one level each, in order) and an empty settings file when
// there is none. Throws platform::Error when a folder or the file cannot be made.
void arbeitsbereichAnlegen();

// Forgets every path (tests start each case afresh).
void pfadeZuruecksetzen();

} // namespace Vorlauf

// The invisible start-up window: runs the start-up, shows the main window modally for the
// whole run and ends the program when the main window has closed. Whenever the project's paths
// are set, the main window's caption names the project.
class TFVorlauf : public platform::Form
{
    Q_OBJECT

public:
    // `hauptfenster`: the main window it shows; `projekt`: the open project whose paths name it.
    // Both must outlive the window.
    TFVorlauf(Hauptfenster& hauptfenster, Projekt& projekt, QWidget* parent = nullptr);

    // The whole start-up, run once from the program block; returns the program's exit code
    // after the main window has closed. A data folder or settings file that cannot be created
    // shows the error box and ends the program with a non-zero code.
    int FormShow(const QString& programmVerzeichnis);

private:
    Hauptfenster& m_hauptfenster;
};
