#include "gui/workspace/Vorlauf.h"

#include "core/plan/Projekt.h"
#include "gui/workspace/Hauptfenster.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Guard.h"

using platform::joinPath;

namespace Vorlauf {

namespace {

QString katalogPfad(const QString& dateiname)
{
    const QString gefunden = platform::findNoCase(cat_Verz, dateiname);
    return gefunden.isEmpty() ? joinPath(cat_Verz, dateiname) : gefunden;
}

} // namespace

void pfadeSetzen(const QString& programmVerzeichnis)
{
    Dir = programmVerzeichnis.endsWith('/') ? programmVerzeichnis : programmVerzeichnis + '/';
    Hauptverz = Dir;
    Verz = Dir + "DatProj";
    cat_Verz = joinPath(Verz, "cat");
    Keldortemp_verz = joinPath(Verz, "KelTemp");
    Projekte_verz = joinPath(Verz, "Projekte") + '/';
    Einstellungen_Verz = joinPath(Verz, "Einstellungen");
    Anhang_Verz = joinPath(Verz, "Dokumente");
    Anhang_uebergeordnete_Dokus_Verz = Dir + "DatProj/Dokumente/uebergeordnete";
    Einstellung_Pfad = joinPath(Einstellungen_Verz, "Einstellungen");
    Stammdaten_Pfad = joinPath(Einstellungen_Verz, "Stammdaten");
    Master_Allgemein_Pfad = katalogPfad("Massn_Allgemein");
    Master_System_Pfad = katalogPfad("Massn_System");
    Master_Infrastruktur_Pfad = katalogPfad("Massn_Infrastruktur");
    Master_Server_Allgemein_Pfad = katalogPfad("Massn_Server_Allgemein");
    Master_Server_Virtuell_Pfad = katalogPfad("Massn_Server_Virtuell");
    Master_ServerRaum_Pfad = katalogPfad("Massn_Serverraum");
    Master_TechnikRaum_Pfad = katalogPfad("Massn_Technikraum");
}

void arbeitsbereichAnlegen()
{
    // Parents come first: DatProj before its folders, Dokumente before its store folder.
    for (const QString* ordner : {&Verz, &Keldortemp_verz, &Projekte_verz, &Einstellungen_Verz, &Anhang_Verz,
                                  &Anhang_uebergeordnete_Dokus_Verz}) {
        if (!platform::directoryExists(*ordner))
            platform::createDirectory(*ordner);
    }
    if (!platform::fileExists(Einstellung_Pfad))
        platform::createEmptyFile(Einstellung_Pfad);
}

void pfadeZuruecksetzen()
{
    pfade = Pfade();
}

} // namespace Vorlauf

TFVorlauf::TFVorlauf(Hauptfenster& hauptfenster, Projekt& projekt, QWidget* parent)
    : platform::Form(parent), m_hauptfenster(hauptfenster)
{
    setObjectName("FVorlauf");
    setWindowTitle("TARVik");
    resize(237, 156);
    connect(&projekt, &Projekt::pfadeGesetzt, this, [this](const QString& Projekt_Bez) {
        m_hauptfenster.fenster().setWindowTitle("TARVIK     Projekt:  " + Projekt_Bez);
    });
}

int TFVorlauf::FormShow(const QString& programmVerzeichnis)
{
    using namespace Vorlauf;

    const bool bereit = platform::runCommand([&] {
        pfadeSetzen(programmVerzeichnis);
        arbeitsbereichAnlegen();
    });
    if (!bereit)
        return 1;

    const bool geladen = platform::runCommand([&] {
        m_hauptfenster.gitterAuslegen();
        m_hauptfenster.stammdatenLaden();
    });
    if (!geladen)
        return 1;
    m_hauptfenster.fenster().showModal();
    return platform::terminating() ? platform::terminationExitCode() : 0;
}
