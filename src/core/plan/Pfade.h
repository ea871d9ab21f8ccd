#pragma once

#include <QString>

namespace Vorlauf {

// Every path of the program as one value, so that a command that fails half-way can put all of
// them back: the workspace, set once at start-up from the program's own folder, and the paths of
// the open project, set whenever a project is opened. Folder paths that other code extends with
// a file name end in "/" where noted.
struct Pfade
{
    QString Dir;       // the program folder, ending in "/"
    QString Hauptverz; // the same as Dir
    QString Verz;      // Dir + "DatProj"
    QString cat_Verz;  // the catalogue folder, installed with the program, never created
    QString Keldortemp_verz;
    QString Projekte_verz; // ends in "/"
    QString Einstellungen_Verz;
    QString Anhang_Verz;
    QString Anhang_uebergeordnete_Dokus_Verz;
    QString Einstellung_Pfad;
    QString Stammdaten_Pfad;
    QString Master_Allgemein_Pfad;
    QString Master_System_Pfad;
    QString Master_Infrastruktur_Pfad;
    QString Master_Server_Allgemein_Pfad;
    QString Master_Server_Virtuell_Pfad;
    QString Master_ServerRaum_Pfad;
    QString Master_TechnikRaum_Pfad;

    QString Aktuelles_Projekt;
    QString Aktuelles_Projekt_Verz; // Projekte_verz + the project's name
    QString Projektdaten_Pfad;
    QString Allgemeinplan_Pfad;
    QString Serverplan_Pfad;
    QString Standorteplan_Pfad;
    QString Anwender_server_Pfad;
    QString Anwender_Infra_Pfad;
    QString Alle_Memos_Verz; // ends in "/"

    friend bool operator==(const Pfade&, const Pfade&) = default;
};

} // namespace Vorlauf
