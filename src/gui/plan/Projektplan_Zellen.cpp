// Editing the plan's cells: typed costs and priorities, the lists and the date picker laid
// over the entered cell, the Delete key and the status colour.
#include "gui/plan/Projektplan.h"

#include "gui/plan/PlanGitter.h"
#include "platform/Clock.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Regional.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// What the picker offers for a "Datum" cell: its date, or today where it holds none. A text that
// does not read as a date (written under other regional settings, say) stays in the cell until
// the user picks a date.
QDate angebotenesDatum(const QString& zelle)
{
    return platform::strToDate(platform::windowsTrim(zelle)).value_or(platform::today());
}

// The keys that move from cell to cell. Over a date or a list they move as well: the overlay's
// own use of them would change the cell of every row the user walks past. Alt+Down opens the
// overlay's calendar or list instead.
bool fuehrtZurNachbarzelle(int key, Qt::KeyboardModifiers umschalter)
{
    if (umschalter & Qt::AltModifier)
        return false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

void TFProjektplan::zellenVerbindungenHerstellen()
{
    using platform::guarded;
    using platform::StringGrid;

    connect(Projekt_Grid, &StringGrid::drawCell, this, &TFProjektplan::Projekt_GridDrawCell);
    connect(Projekt_Grid, &StringGrid::mouseDown, this, &TFProjektplan::Projekt_GridMouseDown);
    connect(Projekt_Grid, &StringGrid::getEditText, this, &TFProjektplan::Projekt_GridGetEditText);
    connect(Projekt_Grid, &StringGrid::keyDown, this, &TFProjektplan::Projekt_GridKeyDown);
    connect(Projekt_Grid, &StringGrid::keyPress, this, &TFProjektplan::Projekt_GridKeyPress);
    connect(Projekt_Grid, &StringGrid::topLeftChanged, this, &TFProjektplan::Projekt_GridTopLeftChanged);
    // A typed cost or priority is in the cell at once, so the next save point must write it.
    connect(Projekt_Grid, &StringGrid::cellEdited, this,
            [this] { m_projekt.setMassnahmen_Daten_wurden_veraendert(true); });

    // A failure while writing a choice or a date ends only that command.
    connect(PersonenCombo, &QComboBox::activated, this, guarded(this, &TFProjektplan::PersonenComboSelect));
    connect(PrioCombo, &QComboBox::activated, this, guarded(this, &TFProjektplan::PrioComboSelect));
    connect(StatusCombo, &QComboBox::activated, this, guarded(this, &TFProjektplan::StatusComboSelect));
    connect(PersonenCombo, &platform::ComboBox::keyDown, this, &TFProjektplan::PersonenComboKeyDown);
    connect(PrioCombo, &platform::ComboBox::keyDown, this, &TFProjektplan::PrioComboKeyDown);
    connect(StatusCombo, &platform::ComboBox::keyDown, this, &TFProjektplan::StatusComboKeyDown);
    connect(DateTimePicker1, &platform::DatePicker::changedByUser, this,
            guarded(this, &TFProjektplan::DateTimePicker1Change));
    connect(DateTimePicker1, &platform::DatePicker::keyDown, this, &TFProjektplan::DateTimePicker1KeyDown);

    // A search hit, a plan load or a sort moves the current row without a cell entry; a list
    // left over the old row would then sit over a row it does not belong to.
    connect(Projekt_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell) {
                if (!aktuell.isValid() || aktuell.row() + Projekt_Grid->fixedRows() != m_ueberlagerteZeile)
                    listenVerbergen();
            });
    connect(Projekt_Grid->model(), &QAbstractItemModel::modelReset, this, &TFProjektplan::listenVerbergen);
}

void TFProjektplan::zellenbearbeitungEinrichten(int ACol, int ARow)
{
    // Cost and priority take typed digits; every other cell is edited through its list or
    // picker, or not at all.
    Projekt_Grid->setEditingEnabled(ACol == Spalte::Kosten || ACol == Spalte::Prioritaet);

    m_ueberlagerteZeile = ARow;
    const std::pair<QWidget*, int> ueberlagerungen[] = {{PersonenCombo, Spalte::Zustaendig},
                                                        {DateTimePicker1, Spalte::Datum},
                                                        {PrioCombo, Spalte::Prioritaet},
                                                        {StatusCombo, Spalte::Umsetzung}};
    for (const auto& [ueberlagerung, spalte] : ueberlagerungen) {
        if (spalte == ACol)
            ueberZelleLegen(ueberlagerung, ACol, ARow);
        else
            ueberlagerung->hide();
    }
}

void TFProjektplan::ueberZelleLegen(QWidget* ueberlagerung, int ACol, int ARow)
{
    // The cell is brought into view before the overlay is placed: the grid's own scrolling to
    // the new cell would otherwise leave the overlay beside it.
    Projekt_Grid->scrollTo(
        Projekt_Grid->model()->index(ARow - Projekt_Grid->fixedRows(), ACol - Projekt_Grid->fixedCols()));
    QRect ort = Projekt_Grid->cellRect(ACol, ARow).translated(Projekt_Grid->mapTo(TabSheet3, QPoint(0, 0)));
    // A narrow column must not cut the date or the longest entry off: the overlay takes the
    // width its content needs and may stand out over the next cell.
    ort.setWidth(
        std::max({ort.width(), ueberlagerung->sizeHint().width(), ueberlagerung->minimumSizeHint().width()}));
    ueberlagerung->setGeometry(ort);

    if (auto* liste = qobject_cast<platform::ComboBox*>(ueberlagerung)) {
        // A list offers a choice; it never shows what the cell holds.
        liste->setCurrentIndex(-1);
    } else if (ueberlagerung == DateTimePicker1) {
        m_datumVorher = Projekt_Grid->cell(Spalte::Datum, ARow);
        m_datumsschluesselVorher = Projekt_Grid->cell(Spalte::Datumsschluessel, ARow);
        DateTimePicker1->setDateQuietly(angebotenesDatum(m_datumVorher));
    }
    ueberlagerung->show();
    ueberlagerung->raise();
    // A date is typed where it goes, at once; the lists wait for a click or Alt+Down.
    if (ueberlagerung == DateTimePicker1)
        DateTimePicker1->setFocus();
}

void TFProjektplan::zelleSchreiben(int ACol, int ARow, const QString& text)
{
    if (Projekt_Grid->cell(ACol, ARow) == text)
        return;
    Projekt_Grid->setCell(ACol, ARow, text);
    m_projekt.setMassnahmen_Daten_wurden_veraendert(true);
}

bool TFProjektplan::listenwahlSchreiben(platform::ComboBox* liste, int ACol)
{
    // A hidden list no longer covers its row, so it has nothing to write into.
    if (liste->isHidden() || liste->currentIndex() < 0)
        return false;
    const QString text = liste->currentText();
    if (text == Projekt_Grid->cell(ACol, m_ueberlagerteZeile))
        return false;
    zelleSchreiben(ACol, m_ueberlagerteZeile, text);
    return true;
}

void TFProjektplan::listenzelleLoeschen(platform::ComboBox* liste, int ACol, const int* Key)
{
    if (*Key != Qt::Key_Delete || liste->isHidden())
        return;
    zelleSchreiben(ACol, m_ueberlagerteZeile, QString());
    // The list lies over the cell, so it must not go on showing the text just deleted.
    liste->setCurrentIndex(-1);
}

void TFProjektplan::Projekt_GridDrawCell(QPainter* painter, int ACol, int ARow, const QRect& Rect)
{
    if (ACol != Spalte::Stat)
        return;
    const QColor farbe = statusfarbe(Projekt_Grid->cell(Spalte::Umsetzung, ARow));
    if (farbe.isValid())
        painter->fillRect(Rect, farbe);
}

void TFProjektplan::Projekt_GridMouseDown()
{
    // A press may start any change in the grid; the plan is written at the next save point.
    m_projekt.setMassnahmen_Daten_wurden_veraendert(true);
}

void TFProjektplan::Projekt_GridGetEditText(int, int)
{
    m_kostenBeendet = false;
    Kosten_wurden_veraendert = true;
}

void TFProjektplan::Projekt_GridKeyDown(int* Key)
{
    if (*Key != Qt::Key_Delete)
        return;
    const int zeile = Projekt_Grid->row();
    switch (Projekt_Grid->selectionLeft()) {
    case Spalte::Zustaendig:
        zelleSchreiben(Spalte::Zustaendig, zeile, QString());
        PersonenCombo->setCurrentIndex(-1);
        *Key = 0;
        break;
    case Spalte::Datum:
        datumLoeschen(zeile);
        *Key = 0;
        break;
    default:
        break;
    }
}

void TFProjektplan::datumLoeschen(int zeile)
{
    // The date cell is left for the priority cell without a cell entry, so that the picker
    // cannot put a date back into the cell it just lost.
    Projekt_Grid->setSelection(Spalte::Prioritaet, zeile);
    DateTimePicker1->hide();
    zelleSchreiben(Spalte::Datum, zeile, QString());
    zelleSchreiben(Spalte::Datumsschluessel, zeile, QString());
}

void TFProjektplan::Projekt_GridKeyPress(QChar* Key)
{
    // Costs are whole euros, typed the German way. "12,50" must not become 1250: the decimal
    // comma ends the cost, and the cents after it are dropped until the editor closes. The
    // thousands point of "1.000" is left out like any other character that is not a digit.
    if (Projekt_Grid->col() == Spalte::Kosten) {
        if (*Key == u',') {
            *Key = QChar();
            m_kostenBeendet = true;
            platform::dialogs().beep();
            return;
        }
        if (m_kostenBeendet && Projekt_Grid->isEditorOpen()) {
            *Key = QChar();
            return;
        }
    }
    // Only costs and priorities can be typed, and both take digits only.
    if (!istZiffer(*Key))
        *Key = QChar();
}

void TFProjektplan::Projekt_GridTopLeftChanged()
{
    // Only the person list gives way to scrolling; the picker and the other lists keep their
    // place until another cell is entered.
    PersonenCombo->hide();
}

void TFProjektplan::PersonenComboSelect()
{
    listenwahlSchreiben(PersonenCombo, Spalte::Zustaendig);
}

void TFProjektplan::PrioComboSelect()
{
    listenwahlSchreiben(PrioCombo, Spalte::Prioritaet);
}

void TFProjektplan::StatusComboSelect()
{
    // Entering the status colour cell hides the list and shows the new colour at once; the
    // keyboard goes back to the grid, so the arrow keys walk on from there.
    if (listenwahlSchreiben(StatusCombo, Spalte::Umsetzung)) {
        Projekt_Grid->setCol(Spalte::Stat);
        Projekt_Grid->setFocus();
    }
}

void TFProjektplan::PersonenComboKeyDown(int* Key, Qt::KeyboardModifiers Shift)
{
    if (!zurNachbarzelle(Key, Shift))
        listenzelleLoeschen(PersonenCombo, Spalte::Zustaendig, Key);
}

void TFProjektplan::PrioComboKeyDown(int* Key, Qt::KeyboardModifiers Shift)
{
    if (!zurNachbarzelle(Key, Shift))
        listenzelleLoeschen(PrioCombo, Spalte::Prioritaet, Key);
}

void TFProjektplan::StatusComboKeyDown(int* Key, Qt::KeyboardModifiers Shift)
{
    if (!zurNachbarzelle(Key, Shift))
        listenzelleLoeschen(StatusCombo, Spalte::Umsetzung, Key);
}

bool TFProjektplan::zurNachbarzelle(int* Key, Qt::KeyboardModifiers Shift)
{
    // An overlay that has the keyboard gives the keys that move from cell to cell back to the grid.
    if (!fuehrtZurNachbarzelle(*Key, Shift))
        return false;
    QKeyEvent weiter(QEvent::KeyPress, *Key, Shift);
    *Key = 0;
    Projekt_Grid->setFocus();
    QCoreApplication::sendEvent(Projekt_Grid, &weiter);
    return true;
}

void TFProjektplan::DateTimePicker1KeyDown(int* Key, Qt::KeyboardModifiers Shift)
{
    // The picker has the keyboard while it lies over its cell; the keys that end the work on a
    // cell give it back to the grid.
    if (zurNachbarzelle(Key, Shift)) {
        // Where the grid cannot move on (Down in the last row), the picker still lies over the
        // current cell and takes a typed date again.
        if (DateTimePicker1->isVisible() && Projekt_Grid->col() == Spalte::Datum &&
            Projekt_Grid->row() == m_ueberlagerteZeile)
            DateTimePicker1->setFocus();
        return;
    }
    switch (*Key) {
    case Qt::Key_Escape:
        // The cell as it was when the picker was laid over it.
        zelleSchreiben(Spalte::Datum, m_ueberlagerteZeile, m_datumVorher);
        zelleSchreiben(Spalte::Datumsschluessel, m_ueberlagerteZeile, m_datumsschluesselVorher);
        DateTimePicker1->setDateQuietly(angebotenesDatum(m_datumVorher));
        break;
    case Qt::Key_Delete:
        datumLoeschen(m_ueberlagerteZeile);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return;
    }
    Projekt_Grid->setFocus();
    *Key = 0;
}

void TFProjektplan::DateTimePicker1Change()
{
    if (DateTimePicker1->isHidden())
        return;
    const QString text = platform::dateToStr(DateTimePicker1->date());
    zelleSchreiben(Spalte::Datum, m_ueberlagerteZeile, text);
    const auto datum = platform::strToDate(text);
    zelleSchreiben(Spalte::Datumsschluessel, m_ueberlagerteZeile,
                   datum ? platform::dateKey(*datum) : QString());
}
