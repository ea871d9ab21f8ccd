/*
 * Fills and collects the project data page: the hidden name, the start and end date pickers and
 * the history grid, whose row 0 holds the titles and whose rows from 1 hold entries. Stored dates
 * are read with projektdatum; a stored text that does not read is kept in m_startUnlesbar or
 * m_endeUnlesbar, and projektdatenSammeln writes it back as it was. The changedByUser handlers
 * drop that kept text, so from then on the picked date is written. felderLeeren and datumLesen
 * reset the kept text, so none carries over from one project to the next.
 */
#include "gui/plan/ProjektdatenSeite.h"

#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/Regional.h"
#include "platform/StringGrid.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

// Rows the user can fill beyond the history entries read.
constexpr int leerzeilenNachHistorie = 30;

// Clears the kept text first, so a text from the project shown before never survives. An empty
// stored date shows today with nothing kept; a readable one shows that date; any other text shows
// today and is kept unchanged for writing back.
void datumLesen(const QString& gespeichert, platform::DatePicker& picker, std::optional<QString>& unlesbar)
{
    unlesbar.reset();
    if (gespeichert.isEmpty()) {
        picker.setDateQuietly(platform::today());
        return;
    }
    // A date the picker cannot hold would come back as another one; it counts as unreadable.
    if (const std::optional<QDate> datum = projektdatum(gespeichert)) {
        picker.setDateQuietly(*datum);
        return;
    }
    picker.setDateQuietly(platform::today());
    unlesbar = gespeichert;
}

// A kept text goes back verbatim; otherwise the picker's date is written in the format of
// platform::dateToStr.
QString datumFuerDatei(const platform::DatePicker& picker, const std::optional<QString>& unlesbar)
{
    return unlesbar ? *unlesbar : platform::dateToStr(picker.date());
}

} // namespace

ProjektdatenSeite::ProjektdatenSeite(QWidget* parent) : QWidget(parent)
{
    layoutAufbauen();
    verbindungenHerstellen();
}

void ProjektdatenSeite::verbindungenHerstellen()
{
    // A click only reports a change. A change by the user also drops the kept text (see the
    // lambdas below), so the picked date is written from then on.
    connect(Start_Projekt, &platform::DatePicker::clicked, this, &ProjektdatenSeite::Projektdaten_Change);
    connect(Ende_Projekt, &platform::DatePicker::clicked, this, &ProjektdatenSeite::Projektdaten_Change);
    connect(Start_Projekt, &platform::DatePicker::changedByUser, this, [this] {
        m_startUnlesbar.reset();
        emit Projektdaten_Change();
    });
    connect(Ende_Projekt, &platform::DatePicker::changedByUser, this, [this] {
        m_endeUnlesbar.reset();
        emit Projektdaten_Change();
    });
    // Every mouse press, cell move and edit in the history counts as a project data change.
    connect(Historie_Grid, &platform::StringGrid::mouseDown, this, [this] { emit Projektdaten_Change(); });
    connect(Historie_Grid, &platform::StringGrid::selectCell, this, [this] { emit Projektdaten_Change(); });
    connect(Historie_Grid, &platform::StringGrid::cellEdited, this, [this] { emit Projektdaten_Change(); });
}

// Columns 0 to 2 get widths 500, 200 and 100 and the titles in row 0; then every row below is
// emptied.
void ProjektdatenSeite::historieAuslegen()
{
    Historie_Grid->beginUpdate();
    Historie_Grid->setColWidth(0, 500);
    Historie_Grid->setColWidth(1, 200);
    Historie_Grid->setColWidth(2, 100);
    Historie_Grid->setCell(0, 0, "Aktualisiert ");
    Historie_Grid->setCell(1, 0, "wer");
    Historie_Grid->setCell(2, 0, "wann");
    Historie_Grid->endUpdate();
    historieLeeren();
}

void ProjektdatenSeite::historieLeeren()
{
    Historie_Grid->beginUpdate();
    // Starts at row 1, so the titles stay.
    for (int r = 1; r < Historie_Grid->rowCount(); ++r)
        Historie_Grid->clearRow(r);
    Historie_Grid->endUpdate();
}

void ProjektdatenSeite::felderLeeren()
{
    m_startUnlesbar.reset();
    m_endeUnlesbar.reset();
    Ende_Projekt->setDateQuietly(platform::today());
    Start_Projekt->setDateQuietly(platform::today());
    Bez_Projekt->clear();
    historieLeeren();
}

void ProjektdatenSeite::projektdatenZeigen(const Projektdaten& daten, const QString& ordnername)
{
    // A project whose file was never written, or written without a name, still shows its own.
    Bez_Projekt->setText(daten.bezeichnung.isEmpty() ? ordnername : daten.bezeichnung);

    datumLesen(daten.startDatum, *Start_Projekt, m_startUnlesbar);
    datumLesen(daten.endeDatum, *Ende_Projekt, m_endeUnlesbar);

    if (!daten.hatHistorie) {
        historieLeeren();
        return;
    }
    // For example, 5 entries give 35 rows: the titles in row 0, the entries in rows 1 to 5 and
    // empty rows 6 to 34 for new lines.
    const int eintraege = int(daten.historie.size());
    Historie_Grid->beginUpdate();
    Historie_Grid->setRowCount(eintraege + leerzeilenNachHistorie);
    // Empties every row before filling, so no text from what was shown before stays below the new
    // entries.
    for (int r = 1; r < Historie_Grid->rowCount(); ++r)
        Historie_Grid->clearRow(r);
    for (int k = 0; k < eintraege; ++k)
        Historie_Grid->setRowCells(k + 1, daten.historie.at(k));
    Historie_Grid->endUpdate();
}

Projektdaten ProjektdatenSeite::projektdatenSammeln() const
{
    Projektdaten daten;
    daten.bezeichnung = Bez_Projekt->text();
    daten.startDatum = datumFuerDatei(*Start_Projekt, m_startUnlesbar);
    daten.endeDatum = datumFuerDatei(*Ende_Projekt, m_endeUnlesbar);
    // Empty rows are collected too, so the number of history lines written follows the grid's row
    // count.
    for (int r = 1; r < Historie_Grid->rowCount(); ++r)
        daten.historie.append(Historie_Grid->rowCells(r));
    return daten;
}

void ProjektdatenSeite::bezeichnungSetzen(const QString& bezeichnung)
{
    Bez_Projekt->setText(bezeichnung);
}
