#pragma once

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct Stammdaten;

namespace platform {
class Memo;
class StringGrid;
} // namespace platform

// The master-data page: user information, company management, the information-security team
// by role, the persons responsible in the plans, and the take-over of persons from a KELDOR
// data folder; stored in the master-data file shared by all projects.
class StammdatenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit StammdatenSeite(QWidget* parent = nullptr);

    // The person grid's size, once at start-up: 6 columns and 30 rows.
    void gitterAuslegen();
    // Fills the page from the master-data file (a missing file gives empty master data). The
    // person grid grows when the file holds more persons than it has rows.
    void stammdatenLaden(const QString& Stammdaten_Pfad);
    // Writes the master-data file whole. Throws platform::Error when it cannot be written.
    void speicher_Stammdaten(const QString& Stammdaten_Pfad);

    // The button "KELDOR-Verz": chooses a KELDOR folder and lists its persons.
    void KELDOR_VerzClick();
    // The button "übernehmen": takes the ticked persons over.
    void uebernehmenClick();
    // Takes the ticked persons of the record file into the person grid. Throws platform::Error,
    // changing nothing, when the file cannot be read.
    void Hole_Keldor_Personal(const QString& Keldorpfad);

    // The folder last chosen with "KELDOR-Verz" during this run, or empty.
    QString keldorPfad() const;
    // Forgets the KELDOR persons offered for take-over (a project was opened).
    void keldorListeLeeren();
    // The names of the person grid's column "Name" from its first data row on, as they stand.
    QStringList personenNamen() const;

    // The lines of the user information as the save and the plan print take them: as the memo
    // displays them, a wrapped line counting as several, without the empty last line.
    QStringList anwenderZeilen() const;

    platform::Memo* Anwender_Info = nullptr;
    QLineEdit* Untern_Leit_Edit = nullptr;
    platform::StringGrid* Pers_Team = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    platform::StringGrid* Stamm_Personen = nullptr;
    platform::StringGrid* Stamm_Status = nullptr;
    QGroupBox* keldor_groupbox = nullptr;
    QPushButton* KELDOR_Verz = nullptr;
    QLabel* KelPfad_Edit = nullptr;
    QListWidget* keldor_CheckListBox = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* anfuegen = nullptr;
    QRadioButton* ueberschreiben = nullptr;
    QPushButton* uebernehmen = nullptr;

signals:
    // A click into the user information, company management, team or persons, a move in the
    // grids, a change by keyboard, or a take-over of persons.
    void Stammdaten_Change();

protected:
    // The edit of the company management reports a click, as the old edit did.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutAufbauen();
    void anwenderAufbauen();
    void teamAufbauen();
    void personenAufbauen();
    void keldorAufbauen();
    void teamSpalteEinpassen();
    void modusAufbauen();
    void verbindungenHerstellen();
    void rollenFuellen(const Stammdaten& daten);
    void personenFuellen(const Stammdaten& daten);
    // True when the row holds a person: a text in name, function, telephone or e-mail.
    bool istPersonenzeile(int row) const;

    // The person grid's column titles.
    static const QStringList personenTitel;

    QLabel* m_statusBeschriftung = nullptr;
};
