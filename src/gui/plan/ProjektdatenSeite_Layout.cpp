// The project data page's controls: their places, captions, fonts and colours.
#include "gui/plan/ProjektdatenSeite.h"

#include "platform/DatePicker.h"
#include "platform/Gestaltung.h"
#include "platform/StringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int historieZeilenAnfang = 150;

} // namespace

void ProjektdatenSeite::layoutAufbauen()
{
    projektAufbauen();
    datenAufbauen();
    historieAufbauen();
}

void ProjektdatenSeite::projektAufbauen()
{
    GroupBox1 = platform::controlAt<QGroupBox>(this, "GroupBox1", QRect(51, 24, 577, 130), "Projekt");
    GroupBox1->setFont(platform::arial(13, true));
    platform::setTextColour(*GroupBox1, Qt::black);

    Label8 = platform::labelAt(GroupBox1, "Label8", "Start Datum", 40, 51, platform::fieldCaption());
    Label9 = platform::labelAt(GroupBox1, "Label9", "Ende Datum", 40, 86, platform::fieldCaption());

    // The name travels with the project's data but is no field the user edits.
    Bez_Projekt = platform::controlAt<QLineEdit>(GroupBox1, "Bez_Projekt", QRect(144, 27, 432, 21));
    Bez_Projekt->setFont(platform::microsoftSansSerif(11, true));
    Bez_Projekt->setFrame(false);
    Bez_Projekt->setEnabled(false);
    Bez_Projekt->hide();
}

void ProjektdatenSeite::datenAufbauen()
{
    // Wide enough for the whole date in the bold font beside the calendar button.
    Start_Projekt =
        platform::controlAt<platform::DatePicker>(GroupBox1, "Start_Projekt", QRect(144, 51, 125, 24));
    Ende_Projekt =
        platform::controlAt<platform::DatePicker>(GroupBox1, "Ende_Projekt", QRect(144, 78, 125, 24));
    for (platform::DatePicker* picker : {Start_Projekt, Ende_Projekt}) {
        picker->setFont(platform::msSansSerif(13, true));
        picker->setDateRange(fruehestesProjektdatum, spaetestesProjektdatum);
    }
}

void ProjektdatenSeite::historieAufbauen()
{
    Label11 =
        platform::labelAt(this, "Label11", "Historie", 56, 160, {platform::tahoma(13, true), Qt::black});

    Historie_Grid =
        platform::controlAt<platform::StringGrid>(this, "Historie_Grid", QRect(56, 182, 845, 379));
    Historie_Grid->setFont(platform::tahoma(13, true));
    platform::setBackgroundColour(*Historie_Grid, Qt::white);
    platform::setTextColour(*Historie_Grid, platform::colours::navy);
    Historie_Grid->beginUpdate();
    Historie_Grid->setColCount(3);
    Historie_Grid->setFixedCols(0);
    Historie_Grid->setFixedRows(1);
    Historie_Grid->setRowCount(historieZeilenAnfang);
    Historie_Grid->setDefaultRowHeight(20);
    Historie_Grid->endUpdate();
    Historie_Grid->setEditingEnabled(true);
    // The history grows and shrinks with the page's height, its top edge staying where it is.
    platform::anchor(*Historie_Grid, Qt::BottomEdge, 8, platform::Follow::Stretch, 100);
}
