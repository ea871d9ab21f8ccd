#pragma once

#include <QDate>
#include <QWidget>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class DatePicker;
class StringGrid;
} // namespace platform

// The project data page: the project's name (kept, never shown), its start and end dates and
// the history table, and the project data file they are stored in.
class ProjektdatenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit ProjektdatenSeite(QWidget* parent = nullptr);

    // The history grid's columns and titles, once at start-up.
    void Historie_auslegen();
    // Empties every history row below the titles.
    void Historie_leeren();
    // Name empty, both dates today, history rows empty.
    void Felder_leeren();

    // Reads name, dates and history of the project data file. A missing file or an empty name
    // shows the project's folder name; a stored date that does not read shows today and is
    // written back unchanged unless the user changes that date.
    void Projektdaten_lesen(const QString& Projektdaten_Pfad, const QString& Ordnername);
    // Writes the project data file. Throws platform::Error when it cannot be written.
    void speicher_Projektinformation(const QString& Projektdaten_Pfad);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Bez_Projekt = nullptr;
    platform::DatePicker* Start_Projekt = nullptr;
    platform::DatePicker* Ende_Projekt = nullptr;
    QLabel* Label11 = nullptr;
    platform::StringGrid* Historie_Grid = nullptr;

signals:
    // A click on the dates or the history, a move in the history, or a change by keyboard.
    void Projektdaten_Change();

private:
    void Layout_aufbauen();
    void Verbindungen_herstellen();

    // The stored text of a date that did not read, written back as it was until the user picks
    // another date, so that a file from another regional setting loses nothing.
    std::optional<QString> m_startUnlesbar;
    std::optional<QString> m_endeUnlesbar;
};
