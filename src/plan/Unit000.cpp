#include "plan/Unit000.h"

#include "plan/Plandatei.h"
#include "plan/StatistikSeite.h"
#include "plan/core/Plandatei.h"
#include "plan/core/Projekt.h"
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
    case Rubrik::Keine:
        break;
    }
    QList<QColor> farben;
    for (const QString& status : umsetzungsstatus())
        farben << statusfarbe(status);
    seite.zeigen(rubrik, personen, umsetzungsstatus(), farben, statistiklistenSammeln(projekt.plan()));
}
