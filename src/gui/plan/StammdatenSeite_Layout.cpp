// The master-data page's controls: their places, captions, fonts and colours.
#include "gui/plan/StammdatenSeite.h"

#include "platform/Gestaltung.h"
#include "platform/Memo.h"
#include "platform/StringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QStringList rollenNamen = {"Projektverantwortlicher",
                                 "Informationssicherheitsbeauftragter",
                                 "IT-Leitung",
                                 "Datenschutzbeauftragter",
                                 "Prüfender",
                                 "Externe Berater"};

const platform::GridLook gitterWeiss = {Qt::white};

// The page's three parts side by side at its top: the user information, the team and the KELDOR
// import. On a screen narrower than the page the import keeps to the right edge and the team's
// person column gives up the width it needs; the user information keeps its width, as it is saved
// in the lines the memo wraps it into.
constexpr int seitenrand = 8;
constexpr int keldorBreite = 242;
constexpr int teamRand = seitenrand + keldorBreite + 20;
constexpr int teamBreite = 604;
constexpr int teamMindestbreite = 450;
constexpr int teamSpaltenbreite = 300;
constexpr int keldorLinks = 1094;

} // namespace

void StammdatenSeite::layoutAufbauen()
{
    anwenderAufbauen();
    teamAufbauen();
    personenAufbauen();
    keldorAufbauen();
}

void StammdatenSeite::anwenderAufbauen()
{
    platform::labelAt(this, "Anwender", 24, 6);
    Anwender_Info = platform::controlAt<platform::Memo>(this, "Anwender_Info", QRect(24, 26, 420, 120));

    platform::labelAt(this, "Unternehmensleitung", 24, 156);
    Untern_Leit_Edit = platform::controlAt<QLineEdit>(this, "Untern_Leit_Edit", QRect(24, 176, 420, 22));
    Untern_Leit_Edit->installEventFilter(this);
}

void StammdatenSeite::teamAufbauen()
{
    auto* teamBand = new QLabel("Informationssicherheits Team", this);
    teamBand->setGeometry(470, 6, teamBreite, 20);
    teamBand->setAlignment(Qt::AlignCenter);
    platform::setBackgroundColour(*teamBand, QColor(0xD8, 0xD8, 0xD8));
    Pers_Team =
        platform::controlAt<platform::StringGrid>(this, "Pers_Team", QRect(470, 26, teamBreite, 6 * 18 + 2));
    Pers_Team->setFixedRows(0);
    Pers_Team->setFixedCols(1);
    Pers_Team->setColCount(2);
    Pers_Team->setRowCount(int(rollenNamen.size()));
    Pers_Team->setColWidth(0, teamSpaltenbreite);
    Pers_Team->setColWidth(1, teamSpaltenbreite);
    Pers_Team->setDefaultRowHeight(18);
    Pers_Team->setEditingEnabled(true);
    platform::setGridLook(*Pers_Team, gitterWeiss);
    // The rows' height comes from the font: the grid grows with them, so every role shows whole.
    Pers_Team->setHeightFollowsRows();
    for (QWidget* teil : {static_cast<QWidget*>(teamBand), static_cast<QWidget*>(Pers_Team)})
        platform::anchor(*teil, Qt::RightEdge, teamRand, platform::Follow::Shrink, teamMindestbreite);

    // The roles the team grid's rows stand for.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setPlainText(rollenNamen.join(u'\n'));
    Memo1->hide();
}

void StammdatenSeite::personenAufbauen()
{
    platform::labelAt(this, "im Projektplan zuständige Personen", 24, 226);
    Stamm_Personen =
        platform::controlAt<platform::StringGrid>(this, "Stamm_Personen", QRect(24, 246, 1312, 420));
    Stamm_Personen->setFixedRows(1);
    Stamm_Personen->setFixedCols(0);
    Stamm_Personen->setColCount(int(personenTitel.size()));
    Stamm_Personen->setDefaultRowHeight(20);
    Stamm_Personen->setEditingEnabled(true);
    platform::setGridLook(*Stamm_Personen, gitterWeiss);
    platform::anchor(*Stamm_Personen, Qt::RightEdge, seitenrand, platform::Follow::Shrink, 300);
    platform::anchor(*Stamm_Personen, Qt::BottomEdge, seitenrand, platform::Follow::Shrink, 100);

    // The status grid has never held data; it is kept so the page has every control it had.
    m_statusBeschriftung = platform::labelAt(this, "Status der Umsetzung", 24, 680);
    m_statusBeschriftung->hide();
    Stamm_Status = platform::controlAt<platform::StringGrid>(this, "Stamm_Status", QRect(24, 700, 370, 100));
    Stamm_Status->setFixedRows(0);
    Stamm_Status->setFixedCols(1);
    Stamm_Status->setColCount(2);
    Stamm_Status->setRowCount(15);
    Stamm_Status->hide();
    Stamm_Status->setEnabled(false);
}

void StammdatenSeite::keldorAufbauen()
{
    auto* keldorBeschriftung = new QLabel("zuständige Personen von KELDOR übernehmen", this);
    keldorBeschriftung->setGeometry(keldorLinks, 0, keldorBreite, 32);
    keldorBeschriftung->setWordWrap(true);
    keldor_groupbox =
        platform::controlAt<QGroupBox>(this, "keldor_groupbox", QRect(keldorLinks, 34, keldorBreite, 206));
    for (QWidget* teil : {static_cast<QWidget*>(keldorBeschriftung), static_cast<QWidget*>(keldor_groupbox)})
        platform::anchor(*teil, Qt::RightEdge, seitenrand, platform::Follow::GiveWay,
                         keldorLinks - (teamBreite - teamMindestbreite));

    KELDOR_Verz =
        platform::controlAt<QPushButton>(keldor_groupbox, "KELDOR_Verz", QRect(8, 8, 110, 24), "KELDOR-Verz");
    KelPfad_Edit = platform::controlAt<QLabel>(keldor_groupbox, "KelPfad_Edit", QRect(8, 36, 226, 20));
    KelPfad_Edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    KelPfad_Edit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    keldor_CheckListBox =
        platform::controlAt<QListWidget>(keldor_groupbox, "keldor_CheckListBox", QRect(8, 60, 226, 82));

    modusAufbauen();

    uebernehmen = platform::controlAt<QPushButton>(keldor_groupbox, "uebernehmen", QRect(146, 160, 88, 28),
                                                   "übernehmen");
}

void StammdatenSeite::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    teamSpalteEinpassen();
}

void StammdatenSeite::teamSpalteEinpassen()
{
    // The team grid made narrower than its columns gives up width in the person column, so that
    // no scroll bar covers its last role.
    const int frei = Pers_Team->width() - 2 * Pers_Team->frameWidth() - Pers_Team->colWidth(0);
    Pers_Team->setColWidth(1, std::min(frei, teamSpaltenbreite));
}

void StammdatenSeite::modusAufbauen()
{
    RadioGroup1 = platform::controlAt<QGroupBox>(keldor_groupbox, "RadioGroup1", QRect(8, 146, 130, 56));
    auto* modi = new QVBoxLayout(RadioGroup1);
    modi->setContentsMargins(6, 4, 6, 4);
    anfuegen = new QRadioButton("anfügen", RadioGroup1);
    anfuegen->setObjectName("anfuegen");
    ueberschreiben = new QRadioButton("überschreiben", RadioGroup1);
    ueberschreiben->setObjectName("ueberschreiben");
    modi->addWidget(anfuegen);
    modi->addWidget(ueberschreiben);
    anfuegen->setChecked(true);
}
