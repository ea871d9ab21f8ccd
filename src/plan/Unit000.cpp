#include "plan/Unit000.h"

#include "plan/Projektplan.h"
#include "plan/StammdatenSeite.h"
#include "plan/StatistikSeite.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/StringGrid.h"

QString ShellFindExecutable(const QString& FileName, const QString& DefaultDir)
{
    Q_UNUSED(DefaultDir); // the desktop finds the program by the file's type alone
    return platform::dialogs().associatedProgram(FileName);
}

void Statistik_fuellen(TFProjektplan& fenster)
{
    QString rubrik;
    switch (fenster.offeneRubrik()) {
    case Rubrik::Allgemein:
        rubrik = QStringLiteral("Allgemein");
        break;
    case Rubrik::ITSysteme:
        rubrik = QStringLiteral("IT-Systeme");
        break;
    case Rubrik::ITInfrastruktur:
        rubrik = QStringLiteral("IT-Standorte");
        break;
    case Rubrik::SpezifischeServer:
        rubrik = QStringLiteral("spezifische Server");
        break;
    case Rubrik::SpezifischeInfrastruktur:
        rubrik = QStringLiteral("spezifische Infrastruktur");
        break;
    case Rubrik::Keine:
        break;
    }
    QStringList status;
    QList<QColor> farben;
    for (int i = 0; i < fenster.StatusCombo->count(); ++i) {
        status << fenster.StatusCombo->itemText(i);
        farben << statusfarbe(status.last());
    }
    fenster.TabSheet5->zeigen(rubrik, fenster.TabSheet6->personenNamen(), status, farben,
                              statistiklistenSammeln(fenster.Projekt_Grid->gridModel()));
}
