#pragma once

#include "platform/Form.h"

#include <QStringList>

class Hauptfenster;
class Projekt;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;

namespace platform {
class Panel;
class SpeedButton;
} // namespace platform

// The project management window: lists the projects, adds a project with its three plans
// built from the catalogues on the open project, removes a project and opens one in the main
// window. It cannot be left without a current project except by ending the program.
class TFProjektVerwaltung : public platform::Form
{
    Q_OBJECT

public:
    // `hauptfenster`: the main window it opens projects into; `projekt`: the open project. Both must
    // outlive the window.
    TFProjektVerwaltung(Hauptfenster& hauptfenster, Projekt& projekt, QWidget* parent = nullptr);

    // Appends the name of every sub-folder of `Path` (hidden ones included, in the order the
    // file system gives them) to `FileList`.
    static void ListeDir(const QString& Path, QStringList& FileList);
    // Refills the list of projects, sorted by name without regard to case; no entry selected.
    void ProjektBox_aktualisieren();

    // The buttons' handlers. They throw platform::Error for the error box; the buttons run them
    // guarded.
    void hinzufuegenClick();
    void entfernenClick();
    void holenClick();
    void FertigClick();

    platform::Panel* Navigation = nullptr;
    QLineEdit* Neu_Projekt = nullptr;
    QProgressBar* Gauge1 = nullptr;
    platform::SpeedButton* hinzufuegen = nullptr;
    platform::SpeedButton* entfernen = nullptr;
    platform::SpeedButton* holen = nullptr;
    platform::SpeedButton* Fertig = nullptr;
    QListWidget* ProjektBox = nullptr;

protected:
    void activated() override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutAufbauen();
    void navigationAufbauen();
    void listeAufbauen(QHBoxLayout& layout);
    void verbindungenHerstellen();
    QListWidgetItem* gewaehlterEintrag() const;
    void fortschrittZeigen(int prozent);

    Hauptfenster& m_hauptfenster;
    Projekt& m_projekt;
};
