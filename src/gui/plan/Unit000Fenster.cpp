/*
 * Connects the plan window to the platform and core code. ShellFindExecutable asks the platform
 * dialogs for the program associated with a file. Statistik_fuellen gathers the statistics page's
 * inputs from the project and hands them over in a single call.
 */
#include "gui/plan/Unit000Fenster.h"

#include "core/plan/Plandatei.h"
#include "core/plan/Projekt.h"
#include "gui/plan/PlanGitter.h"
#include "gui/plan/StatistikSeite.h"
#include "platform/Dialogs.h"

QString ShellFindExecutable(const QString& FileName, const QString& DefaultDir)
{
    Q_UNUSED(DefaultDir); // the desktop finds the program by the file's type alone
    return platform::dialogs().associatedProgram(FileName);
}

void Statistik_fuellen(StatistikSeite& seite, const Projekt& projekt, const QStringList& personen)
{
    QString rubrik;
    switch (projekt.offeneRubrik()) {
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
    // With no open area, the caption stays empty.
    case Rubrik::Keine:
        break;
    }
    // There is one colour for each state, in the order umsetzungsstatus() gives, so colours and
    // states line up by index.
    QList<QColor> farben;
    for (const QString& status : umsetzungsstatus())
        farben << statusfarbe(status);
    seite.zeigen(rubrik, personen, umsetzungsstatus(), farben, statistiklistenSammeln(projekt.plan()));
}
