#include "core/plan/Katalog.h"

#include "platform/Strings.h"
#include "platform/TextFile.h"

std::optional<Katalogsatz> katalogzeileLesen(const QString& zeile)
{
    if (platform::windowsTrim(zeile).isEmpty())
        return std::nullopt;

    const qsizetype erstes = zeile.indexOf(u';');
    // A line without any separator carries neither an identifier nor a text, yet it is a record:
    // it still becomes a plan row, so the plan shows the file's lines one for one.
    if (erstes < 0)
        return Katalogsatz{};

    const qsizetype zweites = zeile.indexOf(u';', erstes + 1);
    const qsizetype laenge = zweites < 0 ? -1 : zweites - erstes - 1;
    return Katalogsatz{zeile.left(erstes), zeile.mid(erstes + 1, laenge)};
}

QList<Katalogsatz> katalogLesen(const QString& Pfad)
{
    QList<Katalogsatz> saetze;
    if (Pfad.isEmpty())
        return saetze;

    for (const QString& zeile : platform::readTextFile(Pfad)) {
        if (auto satz = katalogzeileLesen(zeile))
            saetze.append(std::move(*satz));
    }
    return saetze;
}
