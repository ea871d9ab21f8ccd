#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QPieSeries;

namespace platform {
class StringGrid;
} // namespace platform

struct Statistiklisten;
class TortenLegende;

// The statistics page: the area counted, how often each person is responsible and how often each
// implementation status occurs in the open plan, each as a table and a pie chart. It shows what
// it is given; the counting lies beside it.
class StatistikSeite : public QWidget
{
    Q_OBJECT

public:
    explicit StatistikSeite(QWidget* parent = nullptr);
    ~StatistikSeite() override;

    // The two tables' columns and titles, once at start-up.
    void gitterAuslegen();

    // Shows the counts of the plan's texts for each person name and each status, in table order,
    // with a slice for each counted name. A status slice takes the colour given beside its status
    // (the plan's colour for it); person slices, and a status without a valid colour, take the
    // chart's own. An empty caption keeps the area caption as it is.
    void zeigen(const QString& rubrik, const QStringList& personen, const QStringList& status,
                const QList<QColor>& statusfarben, const Statistiklisten& plan);

    QLabel* Rubrik_Panel = nullptr;
    QGroupBox* PersonenGruppe = nullptr;
    QGroupBox* StatusGruppe = nullptr;
    platform::StringGrid* Stat_Pers_Grid = nullptr;
    platform::StringGrid* Stat_Status_Grid = nullptr;
    QChart* Chart1 = nullptr;
    QChart* Chart2 = nullptr;
    QPieSeries* PieSeries1 = nullptr;
    QPieSeries* Series2 = nullptr;

private:
    void layoutAufbauen();
    void rubrikAufbauen();
    void gruppenAufbauen();
    void tabellenAufbauen();
    void diagrammeAufbauen();
    // A pie chart of `serie` with its legend at the right, in the group beside its table.
    QChart* tortenDiagramm(QGroupBox* gruppe, const QString& titel, QPieSeries* serie);

    // The legends' layouts go before the charts do: a chart that is torn down still reports its
    // slices going, and its half-destroyed view must not be laid out again.
    std::vector<std::unique_ptr<TortenLegende>> m_legenden;
};
