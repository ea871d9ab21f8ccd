// The import window's controls: their places, captions, fonts and colours.
#include "gui/import/KeldorImport.h"

#include "platform/ComboBox.h"
#include "platform/Gestaltung.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The two-line take-over button reuses this font with 52 in place of 36.
const platform::ButtonLook knopf{platform::tahoma(13, true), 36};

} // namespace

void TFKeldorImport::layoutAufbauen()
{
    // Left only through "abbrechen" or a take-over.
    setCloseBox(CloseBox::None);
    // The window is maximised when shown, so the 1000×640 size only takes effect before that.
    platform::setWindowLook(*this, {.name = "FKeldorImport",
                                    .title = "Daten importieren",
                                    .size = {1000, 640},
                                    .face = platform::colours::windowFace,
                                    .font = platform::tahoma(12)});

    QHBoxLayout* layout = platform::windowRow(*this);
    // A 180-pixel left panel holding the two buttons; the title, path row, captions, grid and
    // bottom panel stack in the column to its right.
    linkesPanel = platform::leftPanel(*layout, "linkesPanel", 180);
    knoepfeAufbauen();

    QVBoxLayout* spalte = platform::workColumn(*layout, QMargins(12, 0, 12, 0), 6, "rechts");
    QWidget* rechts = spalte->parentWidget();
    const platform::TitlePanel titel = platform::titlePanel(*spalte, "Panel_Titel");
    Panel_Titel = titel.panel;
    m_titel = titel.caption;
    spalte->addLayout(pfadzeileAufbauen(rechts));
    gitterAufbauen(rechts, *spalte);

    // The kind list is a child of the right-hand column but is never added to its layout. It
    // floats, and Import_GridSelectCell places it over the selected kind cell.
    Art_Combo = new platform::ComboBox(rechts);
    Art_Combo->setObjectName("Art_Combo");
    Art_Combo->setFont(platform::tahoma(12, true));
    platform::setTextColour(*Art_Combo, Qt::blue);
    Art_Combo->hide();

    unteresPanel = new platform::Panel(rechts);
    unteresPanel->setObjectName("unteresPanel");
    // The bottom panel's fixed height of 36 leaves room for CheckBox1 at y = 8.
    unteresPanel->setFixedHeight(36);
    CheckBox1 = new QCheckBox("alle markieren / aufheben", unteresPanel);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->adjustSize();
    // A first position under the check column. activated() moves it again from the grid's actual
    // place and column width.
    CheckBox1->move(Import_Grid->frameWidth() + 400, 8);
    spalte->addWidget(unteresPanel);
}

void TFKeldorImport::knoepfeAufbauen()
{
    QVBoxLayout* links = platform::buttonColumn(*linkesPanel, 16);
    abbrechen = platform::speedButton(linkesPanel, "abbrechen", "abbrechen", knopf);
    platform::setTextColour(*abbrechen, Qt::red);
    uebernehmen =
        platform::speedButton(linkesPanel, "uebernehmen", "markierte Daten\nübernehmen", {knopf.font, 52});
    platform::setTextColour(*uebernehmen, Qt::blue);
    links->addWidget(abbrechen);
    links->addWidget(uebernehmen);
    links->addStretch(1);
}

QLayout* TFKeldorImport::pfadzeileAufbauen(QWidget* rechts)
{
    auto* pfadzeile = new QHBoxLayout;
    pfadzeile->setSpacing(8);
    Panel_Pfad = platform::panel(rechts, "Panel_Pfad", Qt::white);
    Panel_Pfad->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Pfad->setFixedHeight(28);
    m_pfad = platform::panelCaption(*Panel_Pfad, platform::tahoma(12), Qt::AlignLeft | Qt::AlignVCenter);
    pfadzeile->addWidget(Panel_Pfad, 1);
    suche_Verz_Button = new platform::SpeedButton("suche KELDOR-Verz", rechts);
    suche_Verz_Button->setObjectName("suche_Verz_Button");
    suche_Verz_Button->setMinimumHeight(28);
    suche_Verz_Button->setMinimumWidth(150);
    pfadzeile->addWidget(suche_Verz_Button);
    return pfadzeile;
}

void TFKeldorImport::gitterAufbauen(QWidget* rechts, QVBoxLayout& spalte)
{
    Import_Grid = new platform::StringGrid(rechts);
    Import_Grid->setObjectName("Import_Grid");
    Import_Grid->setColCount(3);
    Import_Grid->setFixedRows(0);
    // The name column is the single fixed column; the check and kind columns take the selections
    // that move the kind list.
    Import_Grid->setFixedCols(1);
    // With editing off, cells change only through the handlers: clicks for ticks and the kind list
    // for kinds.
    Import_Grid->setEditingEnabled(false);
    Import_Grid->setDefaultRowHeight(20);
    Import_Grid->setFont(platform::tahoma(12, true));
    Import_Grid->setColWidth(0, 400);
    Import_Grid->setColWidth(1, 50);
    Import_Grid->setColWidth(2, 300);
    Import_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::setGridLook(*Import_Grid, {Qt::white});
    // Both the minimum and maximum widths are the three column widths plus 30, so the grid keeps
    // one width when the maximised window grows.
    Import_Grid->setMinimumWidth(400 + 50 + 300 + 30);
    Import_Grid->setMaximumWidth(400 + 50 + 300 + 30);

    // The column captions stand over their columns: the name's at its left edge, the other two
    // centred, "Übernehmen" reaching out over its narrow column.
    auto* ueberschriften = new QWidget(rechts);
    ueberschriften->setFixedHeight(22);
    const int rand = Import_Grid->frameWidth();
    // Room above each caption for the dots of its "Ü", which the font draws above its ascent.
    const auto ueberschrift = [ueberschriften](const char* name, const QString& text, int x, bool mittig) {
        QLabel* label = platform::labelAt(ueberschriften, text, 0, 0);
        label->setObjectName(name);
        label->setContentsMargins(0, 3, 0, 0);
        label->adjustSize();
        label->move(mittig ? x - label->width() / 2 : x, 0);
        return label;
    };
    Label1 = ueberschrift("Label1", "Bezeichnung", rand + 4, false);
    // Centred at 425, the middle of the 50-pixel check column that starts at 400. "Auswahl der
    // Art" below is centred at 600, the middle of the kind column from 450 to 750.
    Label2 = ueberschrift("Label2", "Übernehmen", rand + 400 + 25, true);
    Label3 = ueberschrift("Label3", "Auswahl der Art", rand + 450 + 150, true);
    spalte.addWidget(ueberschriften);
    // Stretch 1 lets the grid take the column's spare height. AlignLeft keeps it under its
    // left-aligned captions.
    spalte.addWidget(Import_Grid, 1, Qt::AlignLeft);
}
