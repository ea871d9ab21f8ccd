#pragma once

#include "core/plan/Projekt.h"
#include "gui/workspace/Hauptfenster.h"
#include "platform/Form.h"

#include <QStringList>
#include <optional>

class QAction;
class QPainter;
class QLabel;
class QMenu;
class QMenuBar;
class QTabWidget;
class QWidget;

class ProjektdatenSeite;
class TFCockpitAnhang;
class TFSystemStamm;
class StatistikSeite;
class StammdatenSeite;

namespace platform {
class ComboBox;
class DatePicker;
class FindDialog;
class Label;
class Memo;
class Panel;
class SpeedButton;
class StringGrid;
} // namespace platform

// The windows the main window opens from its menu and its buttons.
struct Nebenfenster
{
    platform::Form& projektVerwaltung;
    platform::Form& updater;
    platform::Form& info;
    TFCockpitAnhang& dokumente;
    TFSystemStamm& systemfenster;
    platform::Form& filterfenster;
    platform::Form& profilwerkzeug;
};

// The main window: four pages chosen through the main menu; on the plan page the navigation
// panel with the five areas, the plan grid of the open project's open area, its chapter list, the
// note of the current row and the cost total. Shown modally for the whole run of the program.
// It shows the open project, which lives beside it, and follows the project's signals.
class TFProjektplan : public platform::Form, public Hauptfenster
{
    Q_OBJECT

public:
    // The project must outlive the window.
    explicit TFProjektplan(Projekt& projekt, QWidget* parent = nullptr);

    platform::Form& fenster() override { return *this; }
    void gitterAuslegen() override;
    void stammdatenLaden() override;
    void projektdatenSeiteZeigen() override;
    void Projekt_holen_und_alle_Felder_fuellen(const QString& Projekt_lade_Name) override;
    void neuerProjektanfang() override;

    // The area switch of each navigation label.
    void Allgemein_ladenClick();
    void ITsys_ladenClick();
    void Standorte_ladenClick();
    void Anwend_servClick();
    void Anwend_InfraClick();

    // The menu commands "Projektverwaltung" and "Programm beenden": save what changed, then
    // open the project management window, or remember the project and close after a question.
    void Projektverwaltung1Click();
    void Beenden1Click();
    // "Updater" and "Info": the update window and the about box, each shown modally.
    void Updater1Click();
    void Datei1Click();
    // "Dokumenten Verwaltung": the documents window on the store folder.
    void DokumentenVerwaltung1Click();

    // Menu commands that show pages.
    void Projektplan1Click();
    void Projektdaten2Click();
    void Stammdaten1Click();
    // Counts the open plan into the statistics page and shows it.
    void Statistik1Click();
    // Opens the profile tool modally; its menu entry shows only for the catalogue maintainer.
    void Profilerstellen1Click();
    // "Neu anlegen / Import": the systems window, for servers while "   spezifische Server" is
    // open and for rooms otherwise.
    void einfuegenClick();
    // "Filter/Sort/Drucken": saves the current row's note and opens the filter window over the
    // plan page.
    void FilterSortDrucken1Click();
    // Wires the windows the menu and the buttons open, once, before the window is shown; they must
    // outlive it. The entries of the filter window and the profile tool are enabled from then on.
    void verbinden(const Nebenfenster& fenster);
    // "drucken" of the chapter list: prints the list on the shared printer; while that prints
    // into a file or has no printer, the print dialog comes first.
    void SpeedButton2Click();
    // The menu entry shown as the default one (in bold), or none.
    QAction* standardEintrag() const { return m_standardEintrag; }

    // Gives every label of the panel the unmarked look; sounds the warning beep when `Pan` is
    // not a panel.
    void alle_Label_im_Nagigation_Panel_aus(QWidget* Pan);
    // Gives `Sender` the marked look when it is a label.
    void Label_im_NavigationPanel_markieren(QWidget* Navigation, QObject* Sender);

    // Saves the memo as the note of the row whose note it shows, when its flag is set.
    void Details_nach_AlleMemos();
    // The cell entry: saves the note of the row left, refreshes the cost total after an edit,
    // and shows the note of the row entered.
    void Projekt_GridSelectCell(int ACol, int ARow, bool* CanSelect);

    // Editing the plan's cells through the lists and the date picker laid over them.
    void Projekt_GridDrawCell(QPainter* painter, int ACol, int ARow, const QRect& Rect);
    void Projekt_GridMouseDown();
    void Projekt_GridGetEditText(int ACol, int ARow);
    void Projekt_GridKeyDown(int* Key);
    void Projekt_GridKeyPress(QChar* Key);
    void Projekt_GridTopLeftChanged();
    void PersonenComboSelect();
    void PrioComboSelect();
    void StatusComboSelect();
    void PersonenComboKeyDown(int* Key, Qt::KeyboardModifiers Shift);
    void PrioComboKeyDown(int* Key, Qt::KeyboardModifiers Shift);
    void StatusComboKeyDown(int* Key, Qt::KeyboardModifiers Shift);
    void DateTimePicker1Change();
    void DateTimePicker1KeyDown(int* Key, Qt::KeyboardModifiers Shift);

    // The chapter list and the module documents: the jump to a chapter, the removal of one,
    // and the module document of the current plan row opened through the desktop.
    void Kapitel_gridSelectCell(int ACol, int ARow, bool* CanSelect);
    void entfernenClick();
    void BSI_anzeigenClick();
    void Kapitel_gridDblClick();
    void Projekt_GridDblClick();
    // "Hilfe": the user manual in the program folder.
    void Hilfe1Click();
    // "suchen" opens the find dialog; each of its requests selects the next row holding its text.
    void suchenClick();
    void FindDialog1Find();

    // The controls, named as the rest of the program knows them.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Datei1 = nullptr;
    QAction* Projektverwaltung1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* Projektplan1 = nullptr;
    QAction* FilterSortDrucken1 = nullptr;
    QAction* DokumentenVerwaltung1 = nullptr;
    QAction* Projektdaten2 = nullptr;
    QAction* Statistik1 = nullptr;
    QAction* Stammdaten1 = nullptr;
    QAction* Updater1 = nullptr;
    QAction* Hilfe1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Profilerstellen1 = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    ProjektdatenSeite* TabSheet4 = nullptr;
    StatistikSeite* TabSheet5 = nullptr;
    StammdatenSeite* TabSheet6 = nullptr;
    QWidget* TabSheet7 = nullptr;

    platform::Panel* Navigation = nullptr;
    platform::Label* Allgemein_laden = nullptr;
    platform::Label* ITsys_laden = nullptr;
    platform::Label* Standorte_laden = nullptr;
    platform::Label* Anwend_serv = nullptr;
    platform::Label* Anwend_Infra = nullptr;
    platform::SpeedButton* einfuegen = nullptr;
    platform::SpeedButton* entfernen = nullptr;
    platform::SpeedButton* SpeedButton2 = nullptr;
    platform::SpeedButton* suchen = nullptr;
    platform::SpeedButton* BSI_anzeigen = nullptr;
    platform::StringGrid* Projekt_Grid = nullptr;
    platform::StringGrid* Kapitel_grid = nullptr;
    QLabel* Gesamt_Kosten = nullptr;
    platform::Memo* InfoMemo = nullptr;
    platform::ComboBox* PersonenCombo = nullptr;
    platform::DatePicker* DateTimePicker1 = nullptr;
    platform::ComboBox* PrioCombo = nullptr;
    platform::ComboBox* StatusCombo = nullptr;
    platform::FindDialog* FindDialog1 = nullptr;

    // The plan row at which the next search step begins.
    int Suchzeile = 0;
    // Set when a cell editor took up a cell; the next cell entry refreshes the cost total.
    bool Kosten_wurden_veraendert = false;
    // Set after the window's first activation and after a project was opened: the next cell
    // entry saves no note, since none was shown.
    bool Erster_Maskenaufruf = false;

protected:
    // The first activation: empties the fields and opens the last project, or lets the user
    // choose one.
    void activated() override;
    // The window manager's close runs what "Programm beenden" runs.
    void closeRequested() override;

private:
    void layoutAufbauen();
    // Cell editing: its connections, and the steps of the cell entry that switch editing and
    // lay the list or picker of the entered column over the cell.
    void zellenVerbindungenHerstellen();
    void kapitelVerbindungenHerstellen();
    // Opens the module document of an identifier; nothing when there is none.
    void bausteinOeffnen(const QString& kennung);
    void zellenbearbeitungEinrichten(int ACol, int ARow);
    void ueberZelleLegen(QWidget* ueberlagerung, int ACol, int ARow);
    // Writes a cell the user changed; a real change marks the plan as changed.
    void zelleSchreiben(int ACol, int ARow, const QString& text);
    // A list's choice, written into its row when it differs from the cell; true when written.
    bool listenwahlSchreiben(platform::ComboBox* liste, int ACol);
    void listenzelleLoeschen(platform::ComboBox* liste, int ACol, const int* Key);
    bool zurNachbarzelle(int* Key, Qt::KeyboardModifiers Shift);
    // Delete on a date: the date and its key go, the priority cell of the row becomes current
    // without a cell entry, and the picker is hidden.
    void datumLoeschen(int zeile);
    void personenlisteFuellen();
    // Project life: the saves of the save points, the settings file.
    void aenderungenSpeichern();
    void einstellungenSchreiben();
    bool letztesProjektLesen();
    void menueAufbauen();
    void planSeiteAufbauen();
    void kapitelAufbauen();
    void planGitterAufbauen();
    void navigationAufbauen();
    void verbindungenHerstellen();
    void projektVerbindungenHerstellen();
    void statusListeFuellen();

    // What the window shows of the project as it changes: the area opened or none, the note
    // closed, the project data replaced or edited.
    void rubrikZeigen(Rubrik rubrik);
    void leerenPlanZeigen();
    void notizGeschlossenZeigen();
    void projektdatenZeigen();
    void projektdatenGeaendert();
    platform::Label* rubrikLabel(Rubrik rubrik) const;
    void standardeintragSetzen(QAction* eintrag);
    void listenVerbergen();

    void InfoMemoClick();
    void InfoMemoMouseDown();
    void infoMemoGeaendert();

    // The wired windows; opening one before the window was wired is a programming error.
    const Nebenfenster& nebenfenster() const;

    Projekt& m_projekt;
    bool m_aktiviert = false;
    // The row the lists and the date picker were last laid over: they write only there, and
    // are hidden as soon as the current row moves away from it without a cell entry.
    int m_ueberlagerteZeile = 0;
    // A decimal comma was typed into the open cost editor: the cost has ended there.
    bool m_kostenBeendet = false;
    // The date and date key of the cell the picker was laid over, as they were then.
    QString m_datumVorher;
    QString m_datumsschluesselVorher;
    QAction* m_standardEintrag = nullptr;
    std::optional<Nebenfenster> m_nebenfenster;
};
