#include "plan/ProjektdatenSeite.h"

#include "platform/StringGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

ProjektdatenSeite::ProjektdatenSeite(QWidget* parent) : QWidget(parent)
{
    GroupBox1 = new QGroupBox("Projekt", this);
    Bez_Projekt = new QLineEdit(GroupBox1);
    Start_Projekt = new QDateEdit(GroupBox1);
    Ende_Projekt = new QDateEdit(GroupBox1);
    Historie_Grid = new platform::StringGrid(this);
}

void ProjektdatenSeite::Historie_auslegen() {}
void ProjektdatenSeite::Historie_leeren() {}
void ProjektdatenSeite::Felder_leeren() {}
void ProjektdatenSeite::Projektdaten_lesen(const QString&, const QString&) {}
void ProjektdatenSeite::speicher_Projektinformation(const QString&) {}
