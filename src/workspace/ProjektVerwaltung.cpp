#include "workspace/ProjektVerwaltung.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/RestoreOnFailure.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"
#include "workspace/Hauptfenster.h"
#include "workspace/Vorlauf.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>

TFProjektVerwaltung* FProjektVerwaltung = nullptr;

namespace {

int pausenlaenge = 1000;

} // namespace

void TFProjektVerwaltung::setPausenlaenge(int millisekunden)
{
    pausenlaenge = std::max(0, millisekunden);
}

void TFProjektVerwaltung::ListeDir(const QString& Path, QStringList& FileList)
{
    // Hidden folders are projects too; files, broken links and other special entries never are.
    FileList.append(platform::subfolderNames(Path));
}

void TFProjektVerwaltung::ProjektBox_aktualisieren()
{
    QStringList namen;
    ListeDir(Vorlauf::Projekte_verz, namen);
    // The file system's order differs between machines; the user looks for a name.
    std::stable_sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        return platform::compareTextNoCase(a, b) < 0;
    });
    ProjektBox->clear();
    ProjektBox->addItems(namen);
    ProjektBox->setCurrentRow(-1);
    ProjektBox->clearSelection();
}

QListWidgetItem* TFProjektVerwaltung::gewaehlterEintrag() const
{
    // The current item alone is no choice: the list makes one current when it gets the focus.
    const QList<QListWidgetItem*> gewaehlt = ProjektBox->selectedItems();
    return gewaehlt.isEmpty() ? nullptr : gewaehlt.first();
}

bool TFProjektVerwaltung::projektVorhanden(const QString& name) const
{
    // A project made on Windows may differ from the new name only in letter case; there the
    // two would be one folder.
    if (platform::directoryExists(Vorlauf::Projekte_verz + name))
        return true;
    QStringList namen;
    ListeDir(Vorlauf::Projekte_verz, namen);
    return std::any_of(namen.cbegin(), namen.cend(), [&name](const QString& vorhanden) {
        return platform::sameTextNoCase(vorhanden, name);
    });
}

void TFProjektVerwaltung::fortschrittZeigen(int prozent)
{
    // The addition handles no events until it ends, so the gauge is painted right away.
    Gauge1->setValue(prozent);
    Gauge1->repaint();
}

void TFProjektVerwaltung::activated()
{
    ProjektBox_aktualisieren();
    if (ProjektBox->count() == 0)
        platform::dialogs().showMessage(
            "Es wurde noch kein Projekt angelegt!\r\nBitte fügen Sie ein Projekt hinzu.");
}

void TFProjektVerwaltung::showEvent(QShowEvent* event)
{
    if (m_hauptfenster && m_hauptfenster->fenster().isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

void TFProjektVerwaltung::hinzufuegenClick()
{
    using namespace Vorlauf;

    const QString name = platform::windowsTrim(Neu_Projekt->text());
    if (name.isEmpty())
        return;
    fortschrittZeigen(0);

    // The name becomes a folder that a Windows installation must open too, and the name is
    // stored in Windows-1252 files: a name either cannot hold is refused as Windows refuses it.
    if (!platform::isPlainNewName(name) || !platform::fitsCp1252(name))
        throw platform::Error("E/A-Fehler 123");
    if (projektVorhanden(name)) {
        platform::dialogs().showMessage("Ein Projekt mit dieser Bezeichnung existiert schon!");
        return;
    }
    // A catalogue that cannot be read would leave a project with missing plans behind.
    for (const QString* katalog : {&Master_Allgemein_Pfad, &Master_System_Pfad, &Master_Infrastruktur_Pfad})
        platform::readFileBytes(*katalog);

    const QString ordner = Projekte_verz + name;
    platform::createDirectory(ordner);

    {
        // An addition that fails half-way leaves the program pointing at the project it had
        // before. The folder and what was written into it stay; the list shows them.
        const platform::RestoreOnFailure zuruecknehmen(
            [this, vorher = Vorlauf::pfade, titelVorher = m_hauptfenster->fenster().windowTitle()] {
                Vorlauf::pfade = vorher;
                m_hauptfenster->fenster().setWindowTitle(titelVorher);
                fortschrittZeigen(0);
                ProjektBox_aktualisieren();
            });
        projektAnlegen(name);
    }

    fortschrittZeigen(0);
    ProjektBox_aktualisieren();
    Neu_Projekt->clear();
}

void TFProjektVerwaltung::projektAnlegen(const QString& name)
{
    using namespace Vorlauf;

    Aktuelles_Projekt_Verz = Projekte_verz + name;
    Aktuelles_Projekt = name;
    FVorlauf->Projekt_Pfade_setzen(name);

    // The general plan is built below the rows the grid already has; emptied, they are not
    // written.
    m_hauptfenster->Projektdaten_loeschen();
    m_hauptfenster->katalogAnfuegen(Master_Allgemein_Pfad);
    m_hauptfenster->notizschluesselVergeben("A");
    m_hauptfenster->planSpeichern(Allgemeinplan_Pfad);
    fortschrittZeigen(33);

    m_hauptfenster->Projektdaten_loeschen();
    m_hauptfenster->planZeilenzahlSetzen(2);
    m_hauptfenster->katalogAnfuegen(Master_System_Pfad);
    platform::pause(pausenlaenge);
    fortschrittZeigen(66);
    m_hauptfenster->notizschluesselVergeben("S");
    m_hauptfenster->planSpeichern(Serverplan_Pfad);

    m_hauptfenster->Projektdaten_loeschen();
    m_hauptfenster->planZeilenzahlSetzen(2);
    m_hauptfenster->katalogAnfuegen(Master_Infrastruktur_Pfad);
    platform::pause(pausenlaenge);
    fortschrittZeigen(96);
    m_hauptfenster->notizschluesselVergeben("R");
    m_hauptfenster->planSpeichern(Standorteplan_Pfad);

    m_hauptfenster->projektdatenSeiteZeigen(name);
}

void TFProjektVerwaltung::entfernenClick()
{
    using namespace Vorlauf;

    const QListWidgetItem* eintrag = gewaehlterEintrag();
    if (!eintrag || platform::windowsTrim(eintrag->text()).isEmpty())
        return;
    const QString name = eintrag->text();
    if (!platform::dialogs().confirmDestructive("Möchten Sie " + name + " wirklich entfernen ?"))
        return;

    // What cannot be deleted stays without a word; the list shows what is left.
    platform::removeTree(Projekte_verz + name);
    ProjektBox_aktualisieren();
    if (!Aktuelles_Projekt.isEmpty() && !platform::directoryExists(Projekte_verz + Aktuelles_Projekt)) {
        Aktuelles_Projekt.clear();
        Aktuelles_Projekt_Verz.clear();
    }
}

void TFProjektVerwaltung::holenClick()
{
    const QListWidgetItem* eintrag = gewaehlterEintrag();
    if (!eintrag || platform::windowsTrim(eintrag->text()).isEmpty())
        return;
    const QString name = eintrag->text();

    {
        // An opening that fails keeps the project that was open, caption and all.
        const platform::RestoreOnFailure zuruecknehmen(
            [this, vorher = Vorlauf::pfade, titelVorher = m_hauptfenster->fenster().windowTitle()] {
                Vorlauf::pfade = vorher;
                m_hauptfenster->fenster().setWindowTitle(titelVorher);
            });
        Vorlauf::Aktuelles_Projekt = name;
        m_hauptfenster->Projekt_holen_und_alle_Felder_fuellen(name);
    }
    m_hauptfenster->neuerProjektanfang();
    closeModal(QDialog::Accepted);
}

void TFProjektVerwaltung::FertigClick()
{
    if (ProjektBox->count() == 0) {
        if (platform::dialogs().confirm(
                "Es wurde noch kein Projekt angelegt!\r\n"
                "Bitte fügen Sie ein Projekt hinzu. Ohne Projekt ist eine Bearbeitung "
                "nicht möglich.\r\n"
                "Möchten Sie TARVIK beenden ?"))
            platform::terminateApplication(0);
        return;
    }
    if (Vorlauf::Aktuelles_Projekt.isEmpty()) {
        platform::dialogs().showMessage("Bitte wählen Sie ein Projekt aus.");
        return;
    }
    m_hauptfenster->allgemeinNachVerwaltungOeffnen();
    closeModal(QDialog::Accepted);
}
