#pragma once

#include "platform/Form.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class Projekt;
class StammdatenSeite;

namespace platform {
class ComboBox;
class DatePicker;
class StringGrid;
} // namespace platform

// The filter window: a copy of the open project's plan, filtered by person, status or date,
// sorted by a column and printed with the project's name, dates and cost total. It never changes
// the project.
class TFDrucken : public platform::Form
{
    Q_OBJECT

public:
    // `projekt`: the project whose plan the window copies and prints; `stammdaten`: the master data
    // that give the persons to filter by and the user information of the print; `hauptfenster`: the
    // window whose size it follows, maximised when that one is. All three must outlive the window.
    TFDrucken(const Projekt& projekt, const StammdatenSeite& stammdaten, const QWidget& hauptfenster,
              QWidget* parent = nullptr);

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
    void gitterAufbauen();
    void verbindungenHerstellen();
    void Original_Zustand_herstellen();

    const Projekt& m_projekt;
    const StammdatenSeite& m_stammdaten;
    const QWidget& m_hauptfenster;
    // The copy of a plan without rows: the empty row the grid keeps is not printed.
    bool m_nurTitelzeile = false;
};
