#pragma once

#include <QObject>

class QChartView;
class QPieSeries;

// Lays a pie chart out with its legend beside the pie, as wide as the legend's names need. The
// chart on its own gives a legend at its side at most two fifths of its width and cuts longer
// names short ("Müller, J..."), however small the pie could be; here the pie keeps a third of the
// width and the legend takes the rest it needs. Follows the chart's size and the series' slices;
// its owner ends it before the view goes.
class TortenLegende : public QObject
{
public:
    TortenLegende(QChartView* ansicht, QPieSeries* serie);

private:
    void anordnen();

    QChartView* m_ansicht;
    bool m_ordnet = false;
};
