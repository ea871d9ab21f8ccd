#include "gui/plan/ProjektdatenSeite.h"

#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/Gestaltung.h"
#include "platform/Regional.h"
#include "platform/StringGrid.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// Rows the user can fill beyond the history entries read.
constexpr int leerzeilenNachHistorie = 30;
constexpr int historieZeilenAnfang = 150;

void datumLesen(const QString& gespeichert, platform::DatePicker& picker, std::optional<QString>& unlesbar)
{
    unlesbar.reset();
    if (gespeichert.isEmpty()) {
        picker.setDateQuietly(platform::today());
        return;
    }
    // A date the picker cannot hold would come back as another one; it counts as unreadable.
    if (const std::optional<QDate> datum = projektdatum(gespeichert)) {
        picker.setDateQuietly(*datum);
        return;
    }
    picker.setDateQuietly(platform::today());
    unlesbar = gespeichert;
}

QString datumFuerDatei(const platform::DatePicker& picker, const std::optional<QString>& unlesbar)
{
    return unlesbar ? *unlesbar : platform::dateToStr(picker.date());
}

} // namespace

ProjektdatenSeite::ProjektdatenSeite(QWidget* parent) : QWidget(parent)
{
    layoutAufbauen();
    verbindungenHerstellen();
}

void ProjektdatenSeite::layoutAufbauen()
{
    using platform::colours::navy;

    GroupBox1 = new QGroupBox("Projekt", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(51, 24, 577, 130);
    GroupBox1->setFont(platform::arial(13, true));
    platform::setTextColour(*GroupBox1, Qt::black);

    const platform::TextLook feldname{platform::msSansSerif(11, true), navy};
    Label8 = platform::labelAt(GroupBox1, "Label8", "Start Datum", 40, 51, feldname);
    Label9 = platform::labelAt(GroupBox1, "Label9", "Ende Datum", 40, 86, feldname);

    // The name travels with the project's data but is no field the user edits.
    Bez_Projekt = new QLineEdit(GroupBox1);
    Bez_Projekt->setObjectName("Bez_Projekt");
    Bez_Projekt->setGeometry(144, 27, 432, 21);
    Bez_Projekt->setFont(platform::microsoftSansSerif(11, true));
    Bez_Projekt->setFrame(false);
    Bez_Projekt->setEnabled(false);
    Bez_Projekt->hide();

    Start_Projekt = new platform::DatePicker(GroupBox1);
    Start_Projekt->setObjectName("Start_Projekt");
    // Wide enough for the whole date in the bold font beside the calendar button.
    Start_Projekt->setGeometry(144, 51, 125, 24);
    Ende_Projekt = new platform::DatePicker(GroupBox1);
    Ende_Projekt->setObjectName("Ende_Projekt");
    Ende_Projekt->setGeometry(144, 78, 125, 24);
    for (platform::DatePicker* picker : {Start_Projekt, Ende_Projekt}) {
        picker->setFont(platform::msSansSerif(13, true));
        picker->setDateRange(fruehestesProjektdatum, spaetestesProjektdatum);
    }

    Label11 =
        platform::labelAt(this, "Label11", "Historie", 56, 160, {platform::tahoma(13, true), Qt::black});

    Historie_Grid = new platform::StringGrid(this);
    Historie_Grid->setObjectName("Historie_Grid");
    Historie_Grid->setGeometry(56, 182, 845, 379);
    Historie_Grid->setFont(platform::tahoma(13, true));
    platform::setBackgroundColour(*Historie_Grid, Qt::white);
    platform::setTextColour(*Historie_Grid, navy);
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

void ProjektdatenSeite::verbindungenHerstellen()
{
    connect(Start_Projekt, &platform::DatePicker::clicked, this, &ProjektdatenSeite::Projektdaten_Change);
    connect(Ende_Projekt, &platform::DatePicker::clicked, this, &ProjektdatenSeite::Projektdaten_Change);
    connect(Start_Projekt, &platform::DatePicker::changedByUser, this, [this] {
        m_startUnlesbar.reset();
        emit Projektdaten_Change();
    });
    connect(Ende_Projekt, &platform::DatePicker::changedByUser, this, [this] {
        m_endeUnlesbar.reset();
        emit Projektdaten_Change();
    });
    connect(Historie_Grid, &platform::StringGrid::mouseDown, this, [this] { emit Projektdaten_Change(); });
    connect(Historie_Grid, &platform::StringGrid::selectCell, this, [this] { emit Projektdaten_Change(); });
    connect(Historie_Grid, &platform::StringGrid::cellEdited, this, [this] { emit Projektdaten_Change(); });
}

void ProjektdatenSeite::historieAuslegen()
{
    Historie_Grid->beginUpdate();
    Historie_Grid->setColWidth(0, 500);
    Historie_Grid->setColWidth(1, 200);
    Historie_Grid->setColWidth(2, 100);
    Historie_Grid->setCell(0, 0, "Aktualisiert ");
    Historie_Grid->setCell(1, 0, "wer");
    Historie_Grid->setCell(2, 0, "wann");
    Historie_Grid->endUpdate();
    historieLeeren();
}

void ProjektdatenSeite::historieLeeren()
{
    Historie_Grid->beginUpdate();
    for (int r = 1; r < Historie_Grid->rowCount(); ++r)
        Historie_Grid->clearRow(r);
    Historie_Grid->endUpdate();
}

void ProjektdatenSeite::felderLeeren()
{
    m_startUnlesbar.reset();
    m_endeUnlesbar.reset();
    Ende_Projekt->setDateQuietly(platform::today());
    Start_Projekt->setDateQuietly(platform::today());
    Bez_Projekt->clear();
    historieLeeren();
}

void ProjektdatenSeite::projektdatenZeigen(const Projektdaten& daten, const QString& ordnername)
{
    // A project whose file was never written, or written without a name, still shows its own.
    Bez_Projekt->setText(daten.bezeichnung.isEmpty() ? ordnername : daten.bezeichnung);

    datumLesen(daten.startDatum, *Start_Projekt, m_startUnlesbar);
    datumLesen(daten.endeDatum, *Ende_Projekt, m_endeUnlesbar);

    if (!daten.hatHistorie) {
        historieLeeren();
        return;
    }
    const int eintraege = int(daten.historie.size());
    Historie_Grid->beginUpdate();
    Historie_Grid->setRowCount(eintraege + leerzeilenNachHistorie);
    for (int r = 1; r < Historie_Grid->rowCount(); ++r)
        Historie_Grid->clearRow(r);
    for (int k = 0; k < eintraege; ++k)
        Historie_Grid->setRowCells(k + 1, daten.historie.at(k));
    Historie_Grid->endUpdate();
}

Projektdaten ProjektdatenSeite::projektdatenSammeln() const
{
    Projektdaten daten;
    daten.bezeichnung = Bez_Projekt->text();
    daten.startDatum = datumFuerDatei(*Start_Projekt, m_startUnlesbar);
    daten.endeDatum = datumFuerDatei(*Ende_Projekt, m_endeUnlesbar);
    for (int r = 1; r < Historie_Grid->rowCount(); ++r)
        daten.historie.append(Historie_Grid->rowCells(r));
    return daten;
}

void ProjektdatenSeite::bezeichnungSetzen(const QString& bezeichnung)
{
    Bez_Projekt->setText(bezeichnung);
}
