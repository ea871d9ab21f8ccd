#include "gui/workspace/ProjektVerwaltung.h"

#include "core/plan/Projekt.h"
#include "gui/workspace/Hauptfenster.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RestoreOnFailure.h"
#include "platform/Strings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>

void TFProjektVerwaltung::ListeDir(const QString& Path, QStringList& FileList)
{
    // Hidden folders are projects too; files, broken links and other special entries never are.
    FileList.append(platform::subfolderNames(Path));
}

void TFProjektVerwaltung::ProjektBox_aktualisieren()
{
    QStringList namen;
    ListeDir(m_projekt.pfade().Projekte_verz, namen);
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
    if (m_hauptfenster.fenster().isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

void TFProjektVerwaltung::hinzufuegenClick()
{
    const QString name = platform::windowsTrim(Neu_Projekt->text());
    if (name.isEmpty())
        return;
    fortschrittZeigen(0);

    if (!m_projekt.projektordnerAnlegen(name)) {
        platform::dialogs().showMessage("Ein Projekt mit dieser Bezeichnung existiert schon!");
        return;
    }
    {
        // An addition that fails half-way leaves the program pointing at the project it had
        // before, caption and all. The folder and what was written into it stay; the list shows
        // them.
        const platform::RestoreOnFailure zuruecknehmen(
            [this, titelVorher = m_hauptfenster.fenster().windowTitle()] {
                m_hauptfenster.fenster().setWindowTitle(titelVorher);
                fortschrittZeigen(0);
                ProjektBox_aktualisieren();
            });
        m_projekt.planeAnlegen(name, [this](int prozent) { fortschrittZeigen(prozent); });
        m_hauptfenster.projektdatenSeiteZeigen();
    }

    fortschrittZeigen(0);
    ProjektBox_aktualisieren();
    Neu_Projekt->clear();
}

void TFProjektVerwaltung::entfernenClick()
{
    const QListWidgetItem* eintrag = gewaehlterEintrag();
    if (!eintrag || platform::windowsTrim(eintrag->text()).isEmpty())
        return;
    const QString name = eintrag->text();
    if (!platform::dialogs().confirmDestructive("Möchten Sie " + name + " wirklich entfernen ?"))
        return;

    // What cannot be deleted stays without a word; the list shows what is left.
    Vorlauf::Pfade& pfade = m_projekt.pfade();
    platform::removeTree(pfade.Projekte_verz + name);
    ProjektBox_aktualisieren();
    if (!pfade.Aktuelles_Projekt.isEmpty() &&
        !platform::directoryExists(pfade.Projekte_verz + pfade.Aktuelles_Projekt)) {
        pfade.Aktuelles_Projekt.clear();
        pfade.Aktuelles_Projekt_Verz.clear();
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
            [this, vorher = m_projekt.pfade(), titelVorher = m_hauptfenster.fenster().windowTitle()] {
                m_projekt.pfade() = vorher;
                m_hauptfenster.fenster().setWindowTitle(titelVorher);
            });
        m_projekt.pfade().Aktuelles_Projekt = name;
        m_hauptfenster.Projekt_holen_und_alle_Felder_fuellen(name);
    }
    m_hauptfenster.neuerProjektanfang();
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
    if (m_projekt.pfade().Aktuelles_Projekt.isEmpty()) {
        platform::dialogs().showMessage("Bitte wählen Sie ein Projekt aus.");
        return;
    }
    // What had changed was saved before this window opened, and a plan built for a new project
    // is stored already: nothing of the plan is saved again.
    m_projekt.setMassnahmen_Daten_wurden_veraendert(false);
    m_projekt.setInfoMemo_wurden_veraendert(false);
    m_projekt.allgemeinOeffnen();
    closeModal(QDialog::Accepted);
}
