#include "support/Kompendium.h"

#include "core/plan/Memos.h"
#include "core/plan/Plandatei.h"
#include "core/plan/SystemStammDaten.h"
#include "platform/StringGridModel.h"
#include "support/Fixtures.h"

namespace kompendium {

QString katalog(const QString& name)
{
    return fixtures::path("kompendium2023/" + name);
}

QList<Katalogsatz> saetze(const QString& name)
{
    return katalogLesen(katalog(name));
}

void planSchreiben(const QString& planPfad, const QString& praefix, const QList<Teil>& teile,
                   const QString& memosVerz)
{
    platform::StringGridModel plan;
    planSpaltenAnlegen(plan);
    for (const Teil& teil : teile)
        MasterDatei_nach_Projektplan(plan, katalog(teil.katalog), teil.ueberschrift);
    Index_fuer_Memo_setzen(plan, praefix, memosVerz);
    Speicher_Massnahmen(planPfad, plan);
}

} // namespace kompendium
