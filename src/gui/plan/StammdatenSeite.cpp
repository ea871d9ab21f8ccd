/*
 * Loads the master-data file into the page, writes it back, and takes persons over from a KELDOR
 * folder. stammdatenLaden reads the file, clears the grids under their title rows and fills the
 * memo, the team grid (via rollenFuellen) and the person grid (via personenFuellen), then numbers
 * column 0. speicher_Stammdaten collects only the rows and team cells that hold text and writes
 * the whole file. KELDOR_VerzClick lists a folder's names as ticked entries, and uebernehmenClick
 * passes the record file to Hole_Keldor_Personal, which appends or replaces depending on the radio
 * buttons. Edits in the memo, the edit and both grids, and a take-over, are reported through
 * Stammdaten_Change.
 */
#include "gui/plan/StammdatenSeite.h"

#include "core/plan/Keldor.h"
#include "core/plan/Stammdaten.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/CommaText.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Memo.h"
#include "platform/OneLineValidator.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One width per title in personenTitel; column 0 holds only the row number and gets width 0.
constexpr int personenBreiten[] = {0, 320, 320, 120, 320, 320};

} // namespace

const QStringList StammdatenSeite::personenTitel = {" ", "Name", "Funktion", "Telefon", "email", " "};

StammdatenSeite::StammdatenSeite(QWidget* parent) : QWidget(parent)
{
    layoutAufbauen();
    verbindungenHerstellen();
}

void StammdatenSeite::verbindungenHerstellen()
{
    // Connecting to the signal itself forwards each of these notifications unchanged as
    // Stammdaten_Change.
    connect(Anwender_Info, &platform::Memo::clicked, this, &StammdatenSeite::Stammdaten_Change);
    connect(Anwender_Info, &platform::Memo::editedByUser, this, &StammdatenSeite::Stammdaten_Change);
    // The company management is stored as one INI value.
    platform::keepOnOneLine(*Untern_Leit_Edit);
    connect(Untern_Leit_Edit, &QLineEdit::textEdited, this, &StammdatenSeite::Stammdaten_Change);
    for (platform::StringGrid* grid : {Pers_Team, Stamm_Personen}) {
        connect(grid, &platform::StringGrid::mouseDown, this, &StammdatenSeite::Stammdaten_Change);
        connect(grid, &platform::StringGrid::selectCell, this, &StammdatenSeite::Stammdaten_Change);
        connect(grid, &platform::StringGrid::cellEdited, this, &StammdatenSeite::Stammdaten_Change);
    }
    connect(KELDOR_Verz, &QPushButton::clicked, this,
            platform::guarded(this, &StammdatenSeite::KELDOR_VerzClick));
    connect(uebernehmen, &QPushButton::clicked, this,
            platform::guarded(this, &StammdatenSeite::uebernehmenClick));
}

bool StammdatenSeite::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release that still lies inside the edit counts, so a press dragged out of
    // the edit reports nothing.
    if (watched == Untern_Leit_Edit && event->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(event);
        if (maus->button() == Qt::LeftButton && Untern_Leit_Edit->rect().contains(maus->position().toPoint()))
            emit Stammdaten_Change();
    }
    return QWidget::eventFilter(watched, event);
}

void StammdatenSeite::gitterAuslegen()
{
    Stamm_Personen->setColCount(int(personenTitel.size()));
    Stamm_Personen->setRowCount(30);
}

void StammdatenSeite::stammdatenLaden(const QString& Stammdaten_Pfad)
{
    const Stammdaten daten = stammdatenLesen(Stammdaten_Pfad);

    platform::StringGrid& personen = *Stamm_Personen;
    personen.beginUpdate();
    Stamm_Status->beginUpdate();
    // Both loops start at row 1, so the title rows stay; the person titles are written again just
    // below.
    for (int r = 1; r < personen.rowCount(); ++r)
        personen.clearRow(r);
    for (int r = 1; r < Stamm_Status->rowCount(); ++r)
        Stamm_Status->clearRow(r);
    personen.setRowCells(0, personenTitel);
    for (int c = 0; c < int(std::size(personenBreiten)); ++c)
        personen.setColWidth(c, personenBreiten[c]);
    Stamm_Status->setColWidth(0, 30);
    Stamm_Status->setColWidth(1, 320);

    // The memo's text ends in a line break, as after adding its lines one by one; that last
    // empty line is not one of them, so an empty line loaded last survives the next save.
    if (daten.anwenderInfo.isEmpty())
        Anwender_Info->clearText();
    else
        Anwender_Info->setLines(daten.anwenderInfo + QStringList{QString()});

    rollenFuellen(daten);
    personenFuellen(daten);
    Untern_Leit_Edit->setText(daten.unternehmLeitung);

    // The numbering runs after personenFuellen, so rows added for extra persons are numbered too:
    // row 0 gets "1", row 30 gets "31".
    for (platform::StringGrid* grid : {&personen, Stamm_Status}) {
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setCell(0, r, QString::number(r + 1));
    }
    Stamm_Status->endUpdate();
    personen.endUpdate();
}

void StammdatenSeite::rollenFuellen(const Stammdaten& daten)
{
    // Team row r is labelled with line r of Memo1; rows beyond its lines get an empty label
    // because value() returns an empty string there.
    const QStringList rollen = Memo1->toPlainText().split(u'\n');
    platform::StringGrid& team = *Pers_Team;
    team.beginUpdate();
    for (int r = 0; r < team.rowCount(); ++r) {
        team.clearRow(r);
        team.setCell(0, r, rollen.value(r));
    }

    // An older version kept the team as row texts (role, person) in the order of the roles. A
    // value that names one of our roles goes beside that role; only a value naming none is
    // placed by its position, one row down as that version read it back.
    for (int k = 0; k < int(daten.teamAlt.size()); ++k) {
        const QString& wert = daten.teamAlt.at(k);
        const QStringList felder = platform::fromCommaText(wert);
        int rolle = -1;
        // The scan stops at the first role that equals the trimmed first field, ignoring case. For
        // example, "Leitung,Meier" with "leitung" on row 2 puts "Meier" into column 1 of row 2.
        for (int r = 0; r < int(rollen.size()) && r < team.rowCount() && !felder.isEmpty() && rolle < 0;
             ++r) {
            if (platform::sameTextNoCase(platform::windowsTrim(felder.first()), rollen.at(r)))
                rolle = r;
        }
        if (rolle >= 0)
            team.setCell(1, rolle, felder.value(1));
        else if (k + 1 < team.rowCount())
            team.setRowText(k + 1, wert);
    }

    // Team entries in the newer form are applied last, so they overwrite what an older value
    // placed in the same row; entries whose row lies outside the grid are dropped.
    for (const Stammdaten::Eintrag& mitglied : daten.team) {
        if (mitglied.zeile >= 0 && mitglied.zeile < team.rowCount())
            team.setCell(1, mitglied.zeile, mitglied.text);
    }
    team.endUpdate();
}

void StammdatenSeite::personenFuellen(const Stammdaten& daten)
{
    // The grid grows to hold every saved person: a person left outside it would not be saved
    // again and so be lost.
    platform::StringGrid& personen = *Stamm_Personen;
    // Adds one row for the title row; for example, 35 saved persons need 36 rows. Person k goes
    // into row k+1 by its position, so empty rows between saved persons close up on load.
    const int benoetigt = int(daten.personen.size()) + 1;
    if (personen.rowCount() < benoetigt)
        personen.setRowCount(benoetigt);
    for (int k = 0; k < int(daten.personen.size()); ++k)
        personen.setRowText(k + 1, daten.personen[std::size_t(k)].text);
}

bool StammdatenSeite::istPersonenzeile(int row) const
{
    // Columns 1 to 4 only: the row number in column 0 and the unnamed last column do not make a
    // row a person.
    for (int c = 1; c <= 4; ++c) {
        if (!platform::windowsTrim(Stamm_Personen->cell(c, row)).isEmpty())
            return true;
    }
    return false;
}

QStringList StammdatenSeite::anwenderZeilen() const
{
    QStringList zeilen = Anwender_Info->lines();
    // Removes only the single empty line that stammdatenLaden appended; any earlier empty lines
    // are kept.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

void StammdatenSeite::speicher_Stammdaten(const QString& Stammdaten_Pfad)
{
    Stammdaten daten;
    daten.anwenderInfo = anwenderZeilen();
    // Rows without a person are skipped, and each saved person keeps its grid row number beside
    // its row text.
    for (int r = 1; r < Stamm_Personen->rowCount(); ++r) {
        if (istPersonenzeile(r))
            daten.personen.push_back({r, Stamm_Personen->rowText(r)});
    }
    for (int r = 0; r < Pers_Team->rowCount(); ++r) {
        const QString person = Pers_Team->cell(1, r);
        // A person made only of blanks is not saved, but a person with text is saved untrimmed.
        if (!platform::windowsTrim(person).isEmpty())
            daten.team.push_back({r, person});
    }
    daten.unternehmLeitung = Untern_Leit_Edit->text();
    stammdatenSchreiben(Stammdaten_Pfad, daten);
}

void StammdatenSeite::KELDOR_VerzClick()
{
    const QString verzeichnis =
        platform::dialogs().selectDirectory(QStringLiteral("Verzeichnis auswählen"), Vorlauf::Dir);
    // An empty result means the dialog was cancelled; the shown folder and the list stay as they
    // were.
    if (verzeichnis.isEmpty())
        return;
    // The folder is shown before it is checked, so keldorPfad returns it even when it holds no
    // KELDOR data.
    KelPfad_Edit->setText(verzeichnis);
    if (!Keldor::istKeldorVerzeichnis(verzeichnis)) {
        platform::dialogs().showMessage(
            QStringLiteral("keine KELDOR Daten gefunden.\nBitte wählen Sie ein anderes Verzeichnis !"));
        return;
    }
    keldor_CheckListBox->clear();
    const QStringList namen =
        platform::readTextFile(Keldor::datenDatei(verzeichnis, QStringLiteral("Persliste")));
    // Each line of the name list becomes a ticked entry that the user can untick before the
    // take-over.
    for (const QString& name : namen) {
        auto* eintrag = new QListWidgetItem(name, keldor_CheckListBox);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Checked);
    }
}

void StammdatenSeite::uebernehmenClick()
{
    const QString datei = Keldor::datenDatei(KelPfad_Edit->text(), QStringLiteral("Personal.PAW"));
    // Without the record file nothing is read and no change is reported.
    if (!platform::fileExists(datei))
        return;
    Hole_Keldor_Personal(datei);
    emit Stammdaten_Change();
}

void StammdatenSeite::Hole_Keldor_Personal(const QString& Keldorpfad)
{
    const std::vector<Keldor::Person> saetze = Keldor::personalLesen(Keldorpfad);

    // Only the first entry of the list that equals the name decides, ticked or not.
    const auto angehakt = [this](const QString& name) {
        for (int i = 0; i < keldor_CheckListBox->count(); ++i) {
            const QListWidgetItem* eintrag = keldor_CheckListBox->item(i);
            if (platform::sameTextNoCase(eintrag->text(), name))
                return eintrag->checkState() == Qt::Checked;
        }
        return false;
    };
    // Persons whose name appears nowhere in the list are not taken, and neither are unticked ones;
    // the records keep the order of the file.
    std::vector<const Keldor::Person*> genommen;
    for (const Keldor::Person& person : saetze) {
        if (angehakt(person.name))
            genommen.push_back(&person);
    }
    // Overwriting with nobody to take would only wipe the persons out.
    if (genommen.empty())
        return;

    platform::StringGrid& personen = *Stamm_Personen;
    // Replacing clears every person row and writes from row 1, adding one row per person taken.
    // For example, 30 rows and 3 persons give rows 1 to 3 filled and 33 rows in all.
    const bool ersetzen = ueberschreiben->isChecked();
    personen.beginUpdate();
    if (ersetzen) {
        for (int r = 1; r < personen.rowCount(); ++r)
            personen.clearRow(r);
    }
    int zeile = 1;
    for (const Keldor::Person* person : genommen) {
        // Appending fills the empty rows first and never writes over a person.
        if (!ersetzen) {
            // zeile is kept from one person to the next, so the scan goes on after the last row
            // filled. With rows 1 and 2 taken and row 3 empty, the first person goes to row 3 and
            // the next scan starts at row 4.
            while (zeile < personen.rowCount() && istPersonenzeile(zeile))
                ++zeile;
            // Only when no empty row is left does the grid grow, by exactly the one row needed.
            if (zeile == personen.rowCount())
                personen.setRowCount(zeile + 1);
        }
        personen.setCell(1, zeile, platform::controlCharactersAsBlanks(person->name));
        personen.setCell(2, zeile, platform::controlCharactersAsBlanks(person->funktion));
        personen.setCell(3, zeile, platform::controlCharactersAsBlanks(person->telefon));
        personen.setCell(4, zeile, platform::controlCharactersAsBlanks(person->email));
        if (ersetzen)
            personen.setRowCount(personen.rowCount() + 1);
        ++zeile;
    }
    personen.endUpdate();
}

QString StammdatenSeite::keldorPfad() const
{
    return KelPfad_Edit->text();
}

void StammdatenSeite::keldorListeLeeren()
{
    keldor_CheckListBox->clear();
}

QStringList StammdatenSeite::personenNamen() const
{
    QStringList namen;
    // Every row from 1 on is returned, empty names included, so the list holds rowCount() - 1
    // entries.
    for (int r = 1; r < Stamm_Personen->rowCount(); ++r)
        namen.append(Stamm_Personen->cell(1, r));
    return namen;
}
