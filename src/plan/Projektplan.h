#pragma once

#include "platform/Form.h"
#include "workspace/Hauptfenster.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace platform {
class StringGrid;
}

// The main window: the plan page with the plan grid of the open area, its chapter list and
// cost total; shown modally for the whole run of the program.
class TFProjektplan : public platform::Form, public Hauptfenster
{
    Q_OBJECT

public:
    explicit TFProjektplan(QWidget* parent = nullptr);

    platform::Form& fenster() override { return *this; }
    void Gitter_auslegen() override;
    void Stammdaten_laden() override;

    // Loads the plan file into the plan grid and the chapter list, clears the note, clears the
    // plan's change flag and shows the cost total. An empty path changes nothing.
    void Projektplan_laden(const QString& Pfad);

    // The controls, named as the rest of the program knows them.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet7 = nullptr;
    platform::StringGrid* Projekt_Grid = nullptr;
    platform::StringGrid* Kapitel_grid = nullptr;
    QLabel* Gesamt_Kosten = nullptr;
    QPlainTextEdit* InfoMemo = nullptr;
    QComboBox* StatusCombo = nullptr;

    // Change flags read at the save points.
    bool Massnahmen_Daten_wurden_veraendert = false;
    bool Stammdaten_wurden_veraendert = false;
    bool Projektdaten_wurden_veraendert = false;
    bool InfoMemo_wurden_veraendert = false;

protected:
    void closeRequested() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout_aufbauen();
    void Status_Liste_fuellen();
};

extern TFProjektplan* FProjektplan;

// The implementation states, in the order the status colours and counts rely on.
const QStringList& Umsetzungsstatus();
