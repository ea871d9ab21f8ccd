// The statistics page's controls: their places, captions, fonts and colours, and the two charts.
#include "gui/plan/StatistikSeite.h"

#include "gui/plan/TortenLegende.h"
#include "platform/Gestaltung.h"
#include "platform/StringGrid.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>

namespace {

// Where each group shows its table and, beside it, its chart.
const QRect tabellenOrt(12, 48, 290, 540);
const QRect diagrammOrt(310, 48, 330, 540);
constexpr QSize gruppenGroesse(652, 600);

// The least room the page keeps at its right and bottom edges on a screen smaller than the page.
constexpr int seitenrand = 8;

// The room below a place in a group.
int unterRand(const QRect& ort)
{
    return gruppenGroesse.height() - ort.bottom() - 1;
}

} // namespace

void StatistikSeite::layoutAufbauen()
{
    setObjectName("TabSheet5");
    rubrikAufbauen();
    gruppenAufbauen();
    tabellenAufbauen();
    diagrammeAufbauen();
}

void StatistikSeite::rubrikAufbauen()
{
    Rubrik_Panel = platform::controlAt<QLabel>(this, "Rubrik_Panel", QRect(24, 8, 1312, 34), "Rubrik_Panel");
    Rubrik_Panel->setFont(platform::tahoma(16, true));
    platform::setTextColour(*Rubrik_Panel, Qt::blue);
    Rubrik_Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Rubrik_Panel->setAlignment(Qt::AlignCenter);
    platform::anchor(*Rubrik_Panel, Qt::RightEdge, seitenrand, platform::Follow::Shrink, 300);
}

void StatistikSeite::gruppenAufbauen()
{
    const struct
    {
        QGroupBox** gruppe;
        const char* name;
        const char* titel;
        const char* frage;
        int links;
    } gruppen[] = {
        {&PersonenGruppe, "GroupBox_Personen", "Personen Auswertung", "welche Person, wie oft zuständig ist",
         24},
        {&StatusGruppe, "GroupBox_Status", "Status Auswertung", "welcher Status, wie oft vorhanden ist", 684},
    };
    for (const auto& g : gruppen) {
        auto* gruppe = platform::controlAt<QGroupBox>(
            this, g.name, QRect(QPoint(g.links, 52), gruppenGroesse), QString::fromUtf8(g.titel));
        gruppe->setFont(platform::tahoma(13, true));
        platform::labelAt(gruppe, QString::fromUtf8(g.frage), 12, 24);
        *g.gruppe = gruppe;
    }
    // The status group stands at the right edge and ends inside a narrower page; both end inside
    // a lower one.
    platform::anchor(*StatusGruppe, Qt::RightEdge, seitenrand, platform::Follow::Shrink, 400);
    for (QGroupBox* gruppe : {PersonenGruppe, StatusGruppe})
        platform::anchor(*gruppe, Qt::BottomEdge, seitenrand, platform::Follow::Shrink, 200);
}

void StatistikSeite::tabellenAufbauen()
{
    Stat_Pers_Grid = platform::controlAt<platform::StringGrid>(PersonenGruppe, "Stat_Pers_Grid", tabellenOrt);
    Stat_Status_Grid =
        platform::controlAt<platform::StringGrid>(StatusGruppe, "Stat_Status_Grid", tabellenOrt);
    for (platform::StringGrid* grid : {Stat_Pers_Grid, Stat_Status_Grid}) {
        platform::anchor(*grid, Qt::BottomEdge, unterRand(tabellenOrt), platform::Follow::Shrink, 100);
        grid->setFont(platform::arial(12));
        grid->setDefaultRowHeight(18);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        platform::setGridLook(*grid, {Qt::white});
    }
}

void StatistikSeite::diagrammeAufbauen()
{
    Series2 = new QPieSeries;
    Series2->setObjectName("Series2");
    PieSeries1 = new QPieSeries;
    PieSeries1->setObjectName("PieSeries1");
    Chart2 = tortenDiagramm(PersonenGruppe, "Person", Series2);
    Chart1 = tortenDiagramm(StatusGruppe, "Status", PieSeries1);
}

QChart* StatistikSeite::tortenDiagramm(QGroupBox* gruppe, const QString& titel, QPieSeries* serie)
{
    auto* chart = new QChart;
    chart->setTitle(titel);
    chart->addSeries(serie);
    QFont fett = chart->legend()->font();
    fett.setBold(true);
    chart->legend()->setFont(fett);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* ansicht = new QChartView(chart, gruppe);
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setGeometry(diagrammOrt);
    // A group made narrower or lower takes the room off its chart.
    platform::anchor(*ansicht, Qt::RightEdge, gruppenGroesse.width() - diagrammOrt.right() - 1,
                     platform::Follow::Shrink, 100);
    platform::anchor(*ansicht, Qt::BottomEdge, unterRand(diagrammOrt), platform::Follow::Shrink, 100);
    m_legenden.push_back(std::make_unique<TortenLegende>(ansicht, serie));
    chart->setBackgroundVisible(false);
    return chart;
}
