#pragma once

#include "core/plan/Projektdaten.h"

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
// the history table. It shows and collects; the file is read and written beside it.
class ProjektdatenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit ProjektdatenSeite(QWidget* parent = nullptr);

    // The history grid's columns and titles, once at start-up.
    void historieAuslegen();
    // Empties every history row below the titles.
    void historieLeeren();
    // Name empty, both dates today, history rows empty.
    void felderLeeren();

    // Shows the project data read from a project's file. An empty name shows the project's
    // folder name; a stored date that does not read shows today and is handed back unchanged
    // unless the user changes that date. With a history the grid gets 30 rows more than it has
    // entries; without one the rows are emptied and their number stays.
    void projektdatenZeigen(const Projektdaten& daten, const QString& ordnername);
    // What the page holds, to be written: every grid row below the titles, in order.
    Projektdaten projektdatenSammeln() const;
    // The name a newly added project starts with.
    void bezeichnungSetzen(const QString& bezeichnung);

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
    void layoutAufbauen();
    void projektAufbauen();
    void datenAufbauen();
    void historieAufbauen();
    void verbindungenHerstellen();

    // The stored text of a date that did not read, written back as it was until the user picks
    // another date, so that a file from another regional setting loses nothing.
    std::optional<QString> m_startUnlesbar;
    std::optional<QString> m_endeUnlesbar;
};
