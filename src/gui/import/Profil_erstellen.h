#pragma once

#include "platform/Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QWidget;

namespace platform {
class Memo;
class Panel;
class SpeedButton;
class StringGrid;
} // namespace platform

// The profile tool: builds catalogue files for a choice of BSI modules from the BSI's
// cross-reference table, keeps such a choice as a named profile, cleans catalogue files line by
// line and copies the single-module PDFs into the catalogue folder. It works on files alone and
// never touches the main window, the projects or the settings.
class TFProfil_erstellen : public platform::Form
{
    Q_OBJECT

public:
    explicit TFProfil_erstellen(QWidget* parent = nullptr);

    // Reloads the module list (its ticks are gone) and shows its number of lines.
    void FormActivate();

    // The handlers of the controls. They throw platform::Error for the error box; the controls run
    // them guarded.
    void CheckBox1Click();
    void check_UntertitelClick();
    void uebernehmenClick();
    void Master_Massnahme_erstellenClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Master_bereinigen_speichernClick();
    void Auswahl_apeichernClick();
    void Auswahl_holenClick();
    void BSI_PDF_WandelnClick();
    void FertigClick();

    platform::Panel* linkesPanel = nullptr;
    QComboBox* ComboBox1 = nullptr;
    platform::SpeedButton* Auswahl_apeichern = nullptr;
    platform::SpeedButton* Auswahl_holen = nullptr;
    platform::SpeedButton* BSI_PDF_Wandeln = nullptr;
    platform::SpeedButton* Fertig = nullptr;

    QTabWidget* seiten = nullptr;
    QWidget* bausteinSeite = nullptr;
    QWidget* bereinigenSeite = nullptr;

    QListWidget* CheckListBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Panel1 = nullptr;
    platform::SpeedButton* uebernehmen = nullptr;
    platform::StringGrid* Arbeit_Grid = nullptr;
    platform::SpeedButton* Master_Massnahme_erstellen = nullptr;

    platform::SpeedButton* SpeedButton1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* anz = nullptr;
    platform::SpeedButton* SpeedButton2 = nullptr;
    platform::Memo* hinweis = nullptr;
    QCheckBox* check_Untertitel = nullptr;
    QListWidget* checkbox_Untertitel = nullptr;
    platform::SpeedButton* Master_bereinigen_speichern = nullptr;

protected:
    void activated() override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutAufbauen();
    void bausteinSeiteAufbauen();
    void bereinigenSeiteAufbauen();
    void verbindungenHerstellen();
    void spaltenbreitenSetzen();
    // The one open dialog and the one save dialog of the tool, each starting at its last file.
    QString dateiOeffnen();
    QString dateiSpeichern();

    QString m_letzteGeoeffnete;
    QString m_letzteGespeicherte;
};
