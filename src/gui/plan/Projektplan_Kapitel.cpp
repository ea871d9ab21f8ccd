// The chapter list, the module documents, the user manual and the search of the plan grid.
#include "gui/plan/Projektplan.h"

#include "core/plan/Kapitel.h"
#include "gui/plan/PlanGitter.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/FindDialog.h"
#include "platform/Guard.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QAction>
#include <QItemSelectionModel>

namespace {

const QString handbuchName = QStringLiteral("TARVIK Benutzerhandbuch.pdf");

} // namespace

void TFProjektplan::kapitelVerbindungenHerstellen()
{
    using platform::guarded;
    using platform::StringGrid;

    connect(Kapitel_grid, &StringGrid::selectCell, this,
            guarded(this, &TFProjektplan::Kapitel_gridSelectCell));
    connect(Kapitel_grid, &StringGrid::doubleClicked, this,
            guarded(this, &TFProjektplan::Kapitel_gridDblClick));
    connect(Projekt_Grid, &StringGrid::doubleClicked, this,
            guarded(this, &TFProjektplan::Projekt_GridDblClick));
    connect(entfernen, &QPushButton::clicked, this, guarded(this, &TFProjektplan::entfernenClick));
    connect(BSI_anzeigen, &QPushButton::clicked, this, guarded(this, &TFProjektplan::BSI_anzeigenClick));
    connect(suchen, &QPushButton::clicked, this, guarded(this, &TFProjektplan::suchenClick));
    connect(Hilfe1, &QAction::triggered, this, guarded(this, &TFProjektplan::Hilfe1Click));
    connect(FindDialog1, &platform::FindDialog::find, this, guarded(this, &TFProjektplan::FindDialog1Find));
}

void TFProjektplan::Kapitel_gridSelectCell(int /*ACol*/, int ARow, bool* /*CanSelect*/)
{
    const auto zeile = kapitelzeile(Kapitel_grid->cell(1, ARow), Projekt_Grid->gridModel());
    if (!zeile)
        return;
    Projekt_Grid->setRow(*zeile);
    // A note that could not be saved keeps the plan grid where it was.
    if (Projekt_Grid->row() != *zeile)
        return;
    Projekt_Grid->setCol(Spalte::Massnahme);
    // The chapter at the top, its requirements below it.
    Projekt_Grid->scrollTo(Projekt_Grid->gridModel().cellIndex(Spalte::Massnahme, *zeile),
                           QAbstractItemView::PositionAtTop);
    Projekt_Grid->setFocus();
}

void TFProjektplan::entfernenClick()
{
    const int eintrag = Kapitel_grid->row();
    const auto Z = kapitelzeile(Kapitel_grid->cell(1, eintrag), Projekt_Grid->gridModel());
    if (!Z)
        return;
    if (!platform::dialogs().confirmDestructive(
            "Möchten Sie " + platform::windowsTrim(Kapitel_grid->cell(0, eintrag)) + " wirklich entfernen ?"))
        return;
    const int letzte = kapitelEntfernen(Projekt_Grid->gridModel(), *Z);
    // A list left over a cleared row would give it a value again, and the empty chapter row
    // would then be saved as a row of its own.
    if (Projekt_Grid->row() >= *Z && Projekt_Grid->row() <= letzte)
        listenVerbergen();
    // The chapter's own entry, and with a server or room the entries of its modules.
    kapitelEintraegeEntfernen(Kapitel_grid->gridModel(), *Z, letzte);
    m_projekt.setMassnahmen_Daten_wurden_veraendert(true);
}

void TFProjektplan::bausteinOeffnen(const QString& kennung)
{
    const QString dokument = bausteinDokument(m_projekt.pfade().cat_Verz, kennung);
    if (!dokument.isEmpty())
        platform::dialogs().shellOpen(dokument);
}

void TFProjektplan::BSI_anzeigenClick()
{
    bausteinOeffnen(kennungAusMassnahme(Projekt_Grid->cell(Spalte::Massnahme, Projekt_Grid->row())));
}

void TFProjektplan::Kapitel_gridDblClick()
{
    BSI_anzeigenClick();
}

void TFProjektplan::Projekt_GridDblClick()
{
    bausteinOeffnen(kennungAusBsi(Projekt_Grid->cell(Spalte::BSI, Projekt_Grid->row())));
}

void TFProjektplan::Hilfe1Click()
{
    const QString handbuch = platform::findNoCase(m_projekt.pfade().Hauptverz, handbuchName);
    if (!platform::fileExists(handbuch)) {
        platform::dialogs().showMessage(
            " Die Datei \"TARVIK Benutzerhandbuch.pdf\" befindet sich leider nicht im TARVIK-Verzeichnis !");
        return;
    }
    if (!platform::dialogs().shellOpen(handbuch))
        platform::dialogs().beep();
}

void TFProjektplan::suchenClick()
{
    Suchzeile = 0;
    FindDialog1->execute();
}

void TFProjektplan::FindDialog1Find()
{
    const auto treffer = sucheZeile(Projekt_Grid->gridModel(), FindDialog1->findText(), Suchzeile);
    if (!treffer) {
        Suchzeile = 0;
        platform::dialogs().showMessage("Tabbellenende erreicht. Klicken Sie auf \"Weitersuchen\"");
        return;
    }
    Suchzeile = *treffer + 1;
    const int r = *treffer;
    if (r < Projekt_Grid->fixedRows()) {
        // The title row can never be current; it is shown at the top of the grid.
        Projekt_Grid->scrollToTop();
        return;
    }
    // The row is selected without a cell entry: the note and the lists stay with the row they
    // belong to, and the lists are hidden when that is another row.
    Projekt_Grid->setSelection(Projekt_Grid->col(), r);
    const auto& model = Projekt_Grid->gridModel();
    const QItemSelection zeile(model.cellIndex(Projekt_Grid->fixedCols(), r),
                               model.cellIndex(Projekt_Grid->colCount() - 1, r));
    Projekt_Grid->selectionModel()->select(zeile, QItemSelectionModel::Select);
    Projekt_Grid->scrollTo(model.cellIndex(Projekt_Grid->col(), r), QAbstractItemView::PositionAtTop);
    // A hit in the row a list lies over moves that row to the top too, away from the list.
    listenVerbergen();
}
