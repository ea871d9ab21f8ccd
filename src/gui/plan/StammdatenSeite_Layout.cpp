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

namespace {

const QStringList rollenNamen = {"Projektverantwortlicher",
                                 "Informationssicherheitsbeauftragter",
                                 "IT-Leitung",
                                 "Datenschutzbeauftragter",
                                 "Prüfender",
                                 "Externe Berater"};

const platform::GridLook gitterWeiss = {Qt::white};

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
    teamBand->setGeometry(470, 6, 604, 20);
    teamBand->setAlignment(Qt::AlignCenter);
    platform::setBackgroundColour(*teamBand, QColor(0xD8, 0xD8, 0xD8));
    Pers_Team = platform::controlAt<platform::StringGrid>(this, "Pers_Team", QRect(470, 26, 604, 6 * 18 + 2));
    Pers_Team->setFixedRows(0);
    Pers_Team->setFixedCols(1);
    Pers_Team->setColCount(2);
    Pers_Team->setRowCount(int(rollenNamen.size()));
    Pers_Team->setColWidth(0, 300);
    Pers_Team->setColWidth(1, 300);
    Pers_Team->setDefaultRowHeight(18);
    Pers_Team->setEditingEnabled(true);
    platform::setGridLook(*Pers_Team, gitterWeiss);
    // The rows' height comes from the font: the grid grows with them, so every role shows whole.
    Pers_Team->setHeightFollowsRows();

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
    keldorBeschriftung->setGeometry(1094, 0, 242, 32);
    keldorBeschriftung->setWordWrap(true);
    keldor_groupbox = platform::controlAt<QGroupBox>(this, "keldor_groupbox", QRect(1094, 34, 242, 206));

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
