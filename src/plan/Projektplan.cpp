#include "plan/Projektplan.h"

#include "plan/Plandatei.h"
#include "platform/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

TFProjektplan* FProjektplan = nullptr;

const QStringList& Umsetzungsstatus()
{
    static const QStringList status = {"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"};
    return status;
}

TFProjektplan::TFProjektplan(QWidget* parent) : platform::Form(parent)
{
    Layout_aufbauen();
}

void TFProjektplan::Gitter_auslegen()
{
    Projekt_Grid_auslegen(*Projekt_Grid);
}

void TFProjektplan::Stammdaten_laden()
{
    Status_Liste_fuellen();
}

void TFProjektplan::Status_Liste_fuellen()
{
    StatusCombo->clear();
    StatusCombo->addItems(Umsetzungsstatus());
}

void TFProjektplan::Projektplan_laden(const QString& Pfad)
{
    if (Pfad.isEmpty())
        return;
    InfoMemo->clear();
    Plandatei_laden(Pfad, *Projekt_Grid, *Kapitel_grid);
    Massnahmen_Daten_wurden_veraendert = false;
    Gesamt_Kosten->setText(QString::number(rechne_Gesamtkosten(*Projekt_Grid)) + "  €");
}

void TFProjektplan::closeRequested()
{
    closeModal(QDialog::Accepted);
}
