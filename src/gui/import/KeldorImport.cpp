/*
 * Lets the user pick names for the systems window from either the lines of a text file or the list
 * in a KELDOR folder, shown in a three-column grid of name, tick and kind. Tick cells hold the
 * text "true", "false" or "grau". Drawing turns that text into a check box, and clicks flip only
 * "true" and "false", so a grey row is left out unless "alle markieren" overwrites it. A floating
 * kind list sits over the selected kind cell and writes the pick into that row. The take-over
 * writes each ticked name and its kind to "Arbeit" under Vorlauf::Verz. activated() reads the
 * mode, path, held names and kinds, so setTitel, setPfad and setSystemfenster must come before the
 * window opens.
 */
#include "gui/import/KeldorImport.h"

#include "core/import/KeldorImportDaten.h"
#include "core/plan/Keldor.h"
#include "core/plan/SystemStammDaten.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Gestaltung.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The title text that selects text-file mode in activated(); any other title loads a KELDOR
// folder.
const QString modusTextfile = QStringLiteral("Import Textfile");
const QString abschnittAllgemein = QStringLiteral("Allgemein");
const QString schluesselKeldorPfad = QStringLiteral("Keldor Pfad");
// The texts stored in the tick cells. The take-over accepts only an exact "true", and a click
// flips only an exact "true" or "false".
const QString wahr = QStringLiteral("true");
const QString falsch = QStringLiteral("false");
const QString grau = QStringLiteral("grau");

constexpr int spalteName = 0;
constexpr int spalteHaken = 1;
constexpr int spalteArt = 2;
// The number of empty rows the grid shows before any data is loaded, or when loading fails.
constexpr int anfangszeilen = 50;

} // namespace

TFKeldorImport::TFKeldorImport(QWidget* parent) : platform::Form(parent)
{
    // The layout must come first: the connections below use widget pointers that stay null until
    // layoutAufbauen creates them.
    layoutAufbauen();
    verbindungenHerstellen();
}

void TFKeldorImport::verbindungenHerstellen()
{
    using platform::guarded;
    using W = TFKeldorImport;
    connect(suche_Verz_Button, &QPushButton::clicked, this, guarded(this, &W::suche_Verz_ButtonClick));
    connect(CheckBox1, &QCheckBox::clicked, this, guarded(this, &W::CheckBox1Click));
    connect(uebernehmen, &QPushButton::clicked, this, guarded(this, &W::uebernehmenClick));
    connect(abbrechen, &QPushButton::clicked, this, guarded(this, &W::abbrechenClick));
    connect(Import_Grid, &platform::StringGrid::drawCell, this, &W::Import_GridDrawCell);
    connect(Import_Grid, &platform::StringGrid::mouseDown, this, guarded(this, &W::Import_GridMouseDown));
    connect(Import_Grid, &platform::StringGrid::selectCell, this, &W::Import_GridSelectCell);
    connect(Art_Combo, &QComboBox::activated, this, guarded(this, &W::Art_ComboSelect));
}

void TFKeldorImport::setTitel(const QString& titel)
{
    m_titel->setText(titel);
}

QString TFKeldorImport::titel() const
{
    return m_titel->text();
}

void TFKeldorImport::setPfad(const QString& pfad)
{
    m_pfad->setText(pfad);
}

QString TFKeldorImport::pfad() const
{
    return m_pfad->text();
}

void TFKeldorImport::setSystemfenster(const QString& modus, const QStringList& vorhandeneNamen,
                                      const QStringList& arten)
{
    // These values are only stored here. activated() and Hole_Keldor_Daten read them later, so
    // this must be called before the window is activated.
    m_systemModus = modus;
    m_vorhandeneNamen = vorhandeneNamen;
    m_arten = arten;
}

void TFKeldorImport::showEvent(QShowEvent* event)
{
    setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

// The match is exact and the text is not trimmed here, so an empty cell, such as one cleared by
// zeilenLeeren, gives PartiallyChecked and is drawn greyed.
Qt::CheckState TFKeldorImport::CheckBox(const QString& Value)
{
    if (Value == wahr)
        return Qt::Checked;
    if (Value == falsch)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void TFKeldorImport::zeilenLeeren(int zeilen)
{
    Import_Grid->beginUpdate();
    // Every row is cleared after the new count is set, so rows kept from an earlier fill carry no
    // old names, ticks or kinds.
    Import_Grid->setRowCount(zeilen);
    for (int r = 0; r < Import_Grid->rowCount(); ++r)
        Import_Grid->clearRow(r);
    Import_Grid->endUpdate();
}

void TFKeldorImport::aufArtZeileNull()
{
    // Moved without a cell entry: the kind list must not stay over another row, where a pick
    // would land in row 0.
    Art_Combo->hide();
    Import_Grid->setSelection(spalteArt, 0);
}

void TFKeldorImport::activated()
{
    Art_Combo->hide();

    // The same widths as the layout sets, applied again on each activation before CheckBox1 is
    // placed from the name column's width.
    Import_Grid->setColWidth(spalteName, 400);
    Import_Grid->setColWidth(spalteHaken, 50);
    Import_Grid->setColWidth(spalteArt, 300);
    // Under the check column, whatever the grid's place in the window.
    CheckBox1->move(Import_Grid->x() - unteresPanel->x() + Import_Grid->frameWidth() +
                        Import_Grid->colWidth(spalteName),
                    CheckBox1->y());
    // Both branches start from 50 empty rows. If loading fails, the grid keeps these rows.
    zeilenLeeren(anfangszeilen);

    if (titel() == modusTextfile) {
        suche_Verz_Button->hide();
        platform::runCommand([this] {
            const QStringList zeilen = keldorImport::textdateiLesen(pfad());
            Import_Grid->beginUpdate();
            // At least one row, even for an empty file. QStringList::value returns an empty string
            // past the end, so that row shows no name and an unticked box.
            Import_Grid->setRowCount(std::max(1, int(zeilen.size())));
            for (int r = 0; r < Import_Grid->rowCount(); ++r) {
                Import_Grid->clearRow(r);
                Import_Grid->setCell(spalteName, r, zeilen.value(r));
                // In text mode every line starts unticked; the held names are not checked here, so
                // no row is greyed.
                Import_Grid->setCell(spalteHaken, r, falsch);
            }
            Import_Grid->endUpdate();
        });
    } else {
        QString verzeichnis;
        platform::runCommand([&verzeichnis] {
            // The last KELDOR folder chosen through suche_Verz_ButtonClick, read from the settings
            // file and trimmed before it becomes the path.
            verzeichnis = platform::IniFile(Vorlauf::Einstellung_Pfad)
                              .readString(abschnittAllgemein, schluesselKeldorPfad);
        });
        setPfad(platform::windowsTrim(verzeichnis));
        suche_Verz_Button->show();
        Hole_Keldor_Daten(pfad());
    }

    Art_Combo->clear();
    Art_Combo->addItems(m_arten);
    // No item is current, so the list shows no kind until the user picks one.
    Art_Combo->setCurrentIndex(-1);
    aufArtZeileNull();
}

void TFKeldorImport::Hole_Keldor_Daten(const QString& KeldorVerz)
{
    QStringList zeilen;
    try {
        zeilen = keldorImport::keldorListeLesen(KeldorVerz, m_systemModus);
    } catch (const platform::Error&) {
        setPfad(QString());
        platform::dialogs().showMessage(QStringLiteral("Bitte wählen Sie das KELDOR-Verzeichnis !"));
        aufArtZeileNull();
        return;
    }

    // This also clears any kinds left from an earlier folder, so a kind chosen for one list cannot
    // stay on another list's row.
    zeilenLeeren(std::max(1, int(zeilen.size())));
    Import_Grid->beginUpdate();
    // Cell by cell: a row set as a whole would turn the empty kind into a blank, which the
    // take-over would then accept as a kind.
    for (int r = 0; r < Import_Grid->rowCount(); ++r) {
        Import_Grid->setCell(spalteName, r, zeilen.value(r));
        Import_Grid->setCell(spalteHaken, r, falsch);
    }
    // Rows whose names the systems window already holds are greyed. A click leaves "grau"
    // unchanged, and the take-over needs "true", so these rows stay out unless CheckBox1
    // overwrites them.
    for (int r : keldorImport::vorhandeneZeilen(zeilen, m_vorhandeneNamen))
        Import_Grid->setCell(spalteHaken, r, grau);
    Import_Grid->endUpdate();
    aufArtZeileNull();
}

void TFKeldorImport::suche_Verz_ButtonClick()
{
    const QString gewaehlt =
        platform::dialogs().selectDirectory(QStringLiteral("KELDOR-Verzeichnis"), Vorlauf::Dir);
    // A cancelled dialog chose nothing, so nothing is tested, written or loaded.
    if (gewaehlt.isEmpty())
        return;
    if (!Keldor::istKeldorVerzeichnis(gewaehlt)) {
        platform::dialogs().showMessage(QStringLiteral("keine KELDOR Daten gefunden.\n\r"
                                                       "Bitte wählen Sie ein anderes Verzeichnis !"));
        return;
    }
    // The folder is saved to the settings file before loading, so the next activation opens with
    // it even if loading then fails.
    setPfad(gewaehlt);
    platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    einstellungen.writeString(abschnittAllgemein, schluesselKeldorPfad, gewaehlt);
    einstellungen.save();
    Hole_Keldor_Daten(gewaehlt);
}

void TFKeldorImport::Import_GridDrawCell(QPainter* painter, int col, int row, const QRect& rect)
{
    if (col == spalteHaken) {
        painter->fillRect(rect, Import_Grid->palette().base());
        QStyleOptionButton box;
        box.palette = Import_Grid->palette();
        // The box is the cell's shorter side less 6, never negative, centred in the cell. For a
        // 50×20 cell the side is 14.
        const int seite = std::max(0, std::min(rect.width(), rect.height()) - 6);
        box.rect = QRect(rect.center().x() - seite / 2, rect.center().y() - seite / 2, seite, seite);
        // The text is trimmed before it is matched, so a cell holding " true " draws ticked. The
        // click and take-over handlers compare the text untrimmed.
        switch (CheckBox(platform::windowsTrim(Import_Grid->cell(col, row)))) {
        case Qt::Checked:
            box.state = QStyle::State_Enabled | QStyle::State_On;
            break;
        case Qt::Unchecked:
            box.state = QStyle::State_Enabled | QStyle::State_Off;
            break;
        case Qt::PartiallyChecked:
            // Greyed: a disabled, empty box on grey, so it stands apart from an unticked one.
            box.state = QStyle::State_Off;
            box.palette.setColor(QPalette::Base, platform::colours::silver);
            box.palette.setColor(QPalette::Window, platform::colours::silver);
            break;
        }
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, Import_Grid);
        return;
    }
    // Only the current cell, when it is in the kind column, is painted here: light blue with bold
    // centred text. save/restore keeps the font and pen from reaching later cells.
    if (col == spalteArt && row == Import_Grid->row() && col == Import_Grid->col()) {
        painter->fillRect(rect, platform::colours::lightBlue);
        QFont schrift(platform::familyName(platform::Face::Arial), 9);
        schrift.setBold(true);
        painter->save();
        painter->setFont(schrift);
        painter->setPen(Import_Grid->palette().text().color());
        painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, Import_Grid->cell(col, row));
        painter->restore();
    }
}

void TFKeldorImport::Import_GridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    const QPoint zelle = Import_Grid->mouseToCell(x, y);
    // Only the check and kind columns react. A negative row means the press was below the last
    // row.
    if ((zelle.x() != spalteHaken && zelle.x() != spalteArt) || zelle.y() < 0)
        return;
    const QString text = Import_Grid->cell(zelle.x(), zelle.y());
    // Any other text, such as "grau" or an empty cell, stays as it is.
    if (text == wahr)
        Import_Grid->setCell(zelle.x(), zelle.y(), falsch);
    else if (text == falsch)
        Import_Grid->setCell(zelle.x(), zelle.y(), wahr);
}

void TFKeldorImport::Import_GridSelectCell(int col, int row, bool* canSelect)
{
    Q_UNUSED(canSelect);
    if (col == spalteArt) {
        const QRect zelle = Import_Grid->cellRect(col, row);
        // cellRect is in the grid's own coordinates. The grid and the list are both children of
        // the right-hand column, so adding the grid's position plus 2 puts the list over the cell.
        Art_Combo->setGeometry(zelle.left() + Import_Grid->x() + 2, zelle.top() + Import_Grid->y() + 2,
                               zelle.width(), Art_Combo->sizeHint().height());
        // Cleared on each new cell, so the kind shown for the last row does not appear picked for
        // this one.
        Art_Combo->setCurrentIndex(-1);
        Art_Combo->show();
        // Raised so the list draws above the grid it overlaps.
        Art_Combo->raise();
    } else if (col == spalteHaken) {
        Art_Combo->hide();
    }
}

void TFKeldorImport::Art_ComboSelect(int index)
{
    if (index < 0)
        return;
    const QString art = Art_Combo->itemText(index);
    // The pick goes into the kind cell of the grid's current row, the row the list was placed over
    // by Import_GridSelectCell.
    const int r = Import_Grid->row();
    // Picking the kind the cell already holds does not rewrite it.
    if (Import_Grid->cell(spalteArt, r) != art)
        Import_Grid->setCell(spalteArt, r, art);
}

void TFKeldorImport::CheckBox1Click()
{
    aufArtZeileNull();
    const QString wert = CheckBox1->isChecked() ? wahr : falsch;
    Import_Grid->beginUpdate();
    for (int r = 0; r < Import_Grid->rowCount(); ++r)
        Import_Grid->setCell(spalteHaken, r, wert);
    Import_Grid->endUpdate();
}

void TFKeldorImport::uebernehmenClick()
{
    QList<Uebergabe> zeilen;
    for (int r = 0; r < Import_Grid->rowCount(); ++r) {
        // Only an exact "true" counts. Unticked, grey and empty cells are skipped.
        if (Import_Grid->cell(spalteHaken, r) != wahr)
            continue;
        const QString name = Import_Grid->cell(spalteName, r);
        const QString art = Import_Grid->cell(spalteArt, r);
        // The first ticked row with a blank kind stops the take-over with a message. Nothing is
        // written and the window stays open. For example, with rows 2 and 5 ticked and row 5
        // lacking a kind, the file is not written.
        if (platform::windowsTrim(art).isEmpty()) {
            platform::dialogs().showMessage(QStringLiteral("Bitte whählen Sie für ") + name +
                                            QStringLiteral(" die Art aus !"));
            return;
        }
        zeilen.append({name, art});
    }
    // With no row ticked, an empty list is still written and the window closes with Accepted.
    uebergabeSchreiben(Vorlauf::Verz + QStringLiteral("/Arbeit"), zeilen);
    closeModal(Accepted);
}

void TFKeldorImport::abbrechenClick()
{
    closeModal(Rejected);
}
