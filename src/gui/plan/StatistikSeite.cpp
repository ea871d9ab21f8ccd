#include "gui/plan/StatistikSeite.h"

#include "core/plan/Unit000.h"
#include "gui/plan/TortenLegende.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QLabel>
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
