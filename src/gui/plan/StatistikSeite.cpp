#include "gui/plan/StatistikSeite.h"

#include "core/plan/Unit000.h"
#include "gui/plan/TortenLegende.h"
#include "platform/Gestaltung.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The slices of one chart, one for each counted name in table order, in the name's colour where
// one is given. A chart whose counts are all zero stays an empty pie: a pie of nothing has no
// slices to draw.
void tortenstueckeSetzen(QPieSeries* serie, const QStringList& namen,
                         const std::vector<std::optional<int>>& anzahlen, const QList<QColor>& farben = {})
{
    serie->clear();
    int summe = 0;
    for (const auto& anzahl : anzahlen)
        summe += anzahl.value_or(0);
    if (summe == 0)
        return;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (!anzahlen[size_t(i)])
            continue;
        QPieSlice* stueck = serie->append(namen.at(i), *anzahlen[size_t(i)]);
        const QColor farbe = farben.value(i);
        if (farbe.isValid()) {
            stueck->setColor(farbe);
            // The plan's colours include white and two equal yellows: an outline keeps every
            // slice apart from its neighbour and from the page.
            stueck->setBorderColor(Qt::darkGray);
        }
    }
}

} // namespace

StatistikSeite::StatistikSeite(QWidget* parent) : QWidget(parent)
{
    layoutAufbauen();
}

StatistikSeite::~StatistikSeite() = default;

QChart* StatistikSeite::tortenDiagramm(QGroupBox* gruppe, const QString& titel, QPieSeries* serie,
                                       const QRect& ort)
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
    ansicht->setGeometry(ort);
    m_legenden.push_back(std::make_unique<TortenLegende>(ansicht, serie));
    return chart;
}

void StatistikSeite::layoutAufbauen()
{
    setObjectName("TabSheet5");
    Rubrik_Panel = new QLabel("Rubrik_Panel", this);
    Rubrik_Panel->setObjectName("Rubrik_Panel");
    Rubrik_Panel->setFont(platform::tahoma(16, true));
    platform::setTextColour(*Rubrik_Panel, Qt::blue);
    Rubrik_Panel->setFrameShape(QFrame::Panel);
    Rubrik_Panel->setFrameShadow(QFrame::Raised);
    Rubrik_Panel->setAlignment(Qt::AlignCenter);
    Rubrik_Panel->setGeometry(24, 8, 1312, 34);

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
        auto* gruppe = new QGroupBox(QString::fromUtf8(g.titel), this);
        gruppe->setObjectName(g.name);
        gruppe->setFont(platform::tahoma(13, true));
        gruppe->setGeometry(g.links, 52, 652, 600);
        platform::labelAt(gruppe, QString::fromUtf8(g.frage), 12, 24);
        *g.gruppe = gruppe;
    }

    Stat_Pers_Grid = new platform::StringGrid(PersonenGruppe);
    Stat_Pers_Grid->setObjectName("Stat_Pers_Grid");
    Stat_Status_Grid = new platform::StringGrid(StatusGruppe);
    Stat_Status_Grid->setObjectName("Stat_Status_Grid");
    for (platform::StringGrid* grid : {Stat_Pers_Grid, Stat_Status_Grid}) {
        grid->setGeometry(12, 48, 290, 540);
        grid->setFont(platform::arial(12));
        grid->setDefaultRowHeight(18);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        platform::setGridLook(*grid, {Qt::white});
    }

    Series2 = new QPieSeries;
    Series2->setObjectName("Series2");
    PieSeries1 = new QPieSeries;
    PieSeries1->setObjectName("PieSeries1");
    Chart2 = tortenDiagramm(PersonenGruppe, "Person", Series2, QRect(310, 48, 330, 540));
    Chart1 = tortenDiagramm(StatusGruppe, "Status", PieSeries1, QRect(310, 48, 330, 540));
    Chart1->setBackgroundVisible(false);
    Chart2->setBackgroundVisible(false);
}

void StatistikSeite::gitterAuslegen()
{
    Stat_Pers_Grid->setColCount(2);
    Stat_Pers_Grid->setRowCount(30);
    Stat_Pers_Grid->setFixedRows(1);
    Stat_Pers_Grid->setFixedCols(0);
    Stat_Pers_Grid->setCell(0, 0, "Person");
    Stat_Pers_Grid->setCell(1, 0, "Anz");
    Stat_Pers_Grid->setColWidth(0, 200);
    Stat_Pers_Grid->setColWidth(1, 50);

    Stat_Status_Grid->setColCount(3);
    Stat_Status_Grid->setRowCount(50);
    Stat_Status_Grid->setFixedRows(1);
    Stat_Status_Grid->setFixedCols(0);
    Stat_Status_Grid->setCell(0, 0, " ");
    Stat_Status_Grid->setCell(1, 0, "Status");
    Stat_Status_Grid->setCell(2, 0, "Anz");
    Stat_Status_Grid->setColWidth(0, 0);
    Stat_Status_Grid->setColWidth(1, 200);
    Stat_Status_Grid->setColWidth(2, 50);
}

void StatistikSeite::zeigen(const QString& rubrik, const QStringList& personen, const QStringList& status,
                            const QList<QColor>& statusfarben, const Statistiklisten& plan)
{
    if (!rubrik.isEmpty())
        Rubrik_Panel->setText(rubrik);

    // Every person of the master data has a row, however many there are.
    Stat_Pers_Grid->beginUpdate();
    Stat_Pers_Grid->setRowCount(std::max(30, int(personen.size()) + 1));
    for (int r = 1; r < Stat_Pers_Grid->rowCount(); ++r)
        Stat_Pers_Grid->clearRow(r);
    std::vector<std::optional<int>> personenAnzahl;
    for (int i = 0; i < personen.size(); ++i) {
        const auto anzahl = statistikAnzahl(personen.at(i), plan.personen);
        Stat_Pers_Grid->setCell(0, i + 1, personen.at(i));
        Stat_Pers_Grid->setCell(1, i + 1, anzahl ? QString::number(*anzahl) : QString());
        personenAnzahl.push_back(anzahl);
    }
    Stat_Pers_Grid->endUpdate();

    Stat_Status_Grid->beginUpdate();
    for (int r = 1; r < Stat_Status_Grid->rowCount(); ++r)
        Stat_Status_Grid->clearRow(r);
    std::vector<std::optional<int>> statusAnzahl;
    for (int i = 0; i < status.size() && i + 1 < Stat_Status_Grid->rowCount(); ++i) {
        const auto anzahl = statistikAnzahl(platform::windowsTrim(status.at(i)), plan.status);
        Stat_Status_Grid->setCell(1, i + 1, status.at(i));
        Stat_Status_Grid->setCell(2, i + 1, anzahl ? QString::number(*anzahl) : QString());
        statusAnzahl.push_back(anzahl);
    }
    Stat_Status_Grid->endUpdate();

    tortenstueckeSetzen(PieSeries1, status.mid(0, qsizetype(statusAnzahl.size())), statusAnzahl,
                        statusfarben);
    tortenstueckeSetzen(Series2, personen, personenAnzahl);
}
