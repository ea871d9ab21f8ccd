#include "plan/StammdatenSeite.h"

#include "platform/Memo.h"
#include "platform/StringGrid.h"

#include <QLabel>
#include <QListWidget>

StammdatenSeite::StammdatenSeite(QWidget* parent) : QWidget(parent)
{
    Stamm_Personen = new platform::StringGrid(this);
    Stamm_Personen->setFixedCols(0);
    Stamm_Personen->setColCount(6);
    Stamm_Personen->setRowCount(30);
    KelPfad_Edit = new QLabel(this);
    keldor_CheckListBox = new QListWidget(this);
}

void StammdatenSeite::Gitter_auslegen() {}
void StammdatenSeite::Stammdaten_laden(const QString&) {}
void StammdatenSeite::speicher_Stammdaten(const QString&) {}
void StammdatenSeite::KELDOR_VerzClick() {}
void StammdatenSeite::uebernehmenClick() {}
void StammdatenSeite::Hole_Keldor_Personal(const QString&) {}
QString StammdatenSeite::Keldor_Pfad() const
{
    return KelPfad_Edit->text();
}
