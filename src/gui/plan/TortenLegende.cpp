#include "gui/plan/TortenLegende.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QPieSeries>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

// Whether every name of the legend lies inside it: more names than one column holds flow into a
// further column beyond its edge.
bool namenPassen(const QLegend& legende)
{
    const QRectF flaeche(QPointF(0, 0), legende.size());
    QList<QGraphicsItem*> offen = legende.childItems();
    while (!offen.isEmpty()) {
        QGraphicsItem* teil = offen.takeFirst();
        if (dynamic_cast<QGraphicsTextItem*>(teil) &&
            !flaeche.contains(legende.mapRectFromScene(teil->sceneBoundingRect())))
            return false;
        offen += teil->childItems();
    }
    return true;
}

} // namespace

TortenLegende::TortenLegende(QChartView* ansicht, QPieSeries* serie) : m_ansicht(ansicht)
{
    connect(ansicht->chart(), &QChart::geometryChanged, this, &TortenLegende::anordnen);
    connect(serie, &QPieSeries::countChanged, this, &TortenLegende::anordnen);
    anordnen();
}

void TortenLegende::anordnen()
{
    // Setting the plot area changes the chart's layout, which comes back here.
    if (m_ordnet)
        return;
    const QScopedValueRollback<bool> ordnet(m_ordnet, true);
    QChart* chart = m_ansicht->chart();
    QLegend* legende = chart->legend();

    // The area the chart gives the pie without a legend: below the title, inside the margins.
    legende->detachFromChart();
    chart->setPlotArea(QRectF());
    if (chart->layout())
        chart->layout()->activate();
    const QRectF ganz = chart->plotArea();

    // The names one below the other, each from its left edge, beside the pie.
    legende->setAlignment(Qt::AlignLeft);
    const qreal breite =
        std::min(legende->effectiveSizeHint(Qt::PreferredSize).width(), ganz.width() * 2 / 3);
    legende->setGeometry(QRectF(ganz.right() - breite, ganz.top(), breite, ganz.height()));
    if (namenPassen(*legende)) {
        chart->setPlotArea(ganz.adjusted(0, 0, -breite, 0));
        legende->update();
        return;
    }
    // More names than one column holds: the chart's own legend, which shortens them and scrolls.
    legende->setAlignment(Qt::AlignRight);
    legende->attachToChart();
}
