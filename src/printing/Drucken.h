#pragma once

#include "platform/Form.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TFProjektplan;

namespace platform {
class ComboBox;
class DatePicker;
class StringGrid;
} // namespace platform

// The filter window: a copy of the open plan, filtered by person, status or date, sorted by a
// column and printed. It never changes the main window's data.
class TFDrucken : public platform::Form
{
    Q_OBJECT

public:
    explicit TFDrucken(QWidget* parent = nullptr);

    // The main window whose plan the window copies.
    void setHauptfenster(TFProjektplan* hauptfenster);

    void RadioGroup1Click();
    void Daten_FilternClick();
    void Filter_aufhebenClick();
    void Sort_SpalteClick();
    void Druck_ProjektplanClick();
    void zurueckClick();

    platform::StringGrid* Filter_Grid = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* person = nullptr;
    QRadioButton* status = nullptr;
    QRadioButton* bisDatum = nullptr;
    platform::ComboBox* Pers_Combo = nullptr;
    platform::ComboBox* Status_Combo = nullptr;
    platform::DatePicker* Start_bis = nullptr;
    QPushButton* Daten_Filtern = nullptr;
    QPushButton* Filter_aufheben = nullptr;
    QGroupBox* GroupBox_Sortieren = nullptr;
    platform::ComboBox* SortCombo = nullptr;
    QPushButton* Sort_Spalte = nullptr;
    QGroupBox* GroupBox_Drucken = nullptr;
    QCheckBox* CheckBox_Memo = nullptr;
    QPushButton* Druck_Projektplan = nullptr;
    QPushButton* zurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void activated() override;

private:
    void layoutAufbauen();
    void Original_Zustand_herstellen();

    TFProjektplan* m_hauptfenster = nullptr;
    // The copy of a plan without rows: the empty row the grid keeps is not printed.
    bool m_nurTitelzeile = false;
};

extern TFDrucken* FDrucken;
