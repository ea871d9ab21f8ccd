/*
 * Reads the names the import window offers and finds which of them are already present. A chosen
 * text file is decoded by textDekodieren and split into lines, and a KELDOR list is read from the
 * file keldorListe picks for the mode. Both go through alsNamen, so no control character reaches a
 * name. vorhandeneZeilen then maps the present names to line indices.
 */
#include "core/import/KeldorImportDaten.h"

#include "core/plan/Keldor.h"
#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace keldorImport {

namespace {

// A name goes into the hand-over file and from there into a plan row, both files of lines, and a
// NUL cuts a row short for every reader that stops there: no control character survives the import.
QStringList alsNamen(QStringList zeilen)
{
    return platform::controlCharactersAsBlanks(std::move(zeilen));
}

} // namespace

QString textDekodieren(const QByteArray& bytes)
{
    // Unicode detection comes first, so only bytes it leaves undecided are tried as UTF-8.
    if (std::optional<QString> text = platform::decodeUnicode(bytes))
        return *std::move(text);
    // Any invalid sequence, such as a lone 0xE4 byte, sends the whole file to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return platform::decodeCp1252(bytes);
}

QStringList textdateiLesen(const QString& pfad)
{
    return alsNamen(platform::splitTextLines(textDekodieren(platform::readFileBytes(pfad))));
}

QString keldorListe(const QString& keldorVerz, const QString& modus)
{
    return Keldor::datenDatei(keldorVerz, modus == modusSysteme ? QStringLiteral("Serverpark.paw")
                                                                : QStringLiteral("ServerOrte.Paw"));
}

QStringList keldorListeLesen(const QString& keldorVerz, const QString& modus)
{
    // A blank folder is refused with its own message instead of being turned into a path.
    if (platform::windowsTrim(keldorVerz).isEmpty())
        throw platform::Error(QStringLiteral("Kein KELDOR-Verzeichnis angegeben."));
    return alsNamen(platform::readTextFile(keldorListe(keldorVerz, modus)));
}

QList<int> vorhandeneZeilen(const QStringList& zeilen, const QStringList& vorhandeneNamen)
{
    QList<int> treffer;
    for (const QString& name : vorhandeneNamen) {
        const QString gesucht = platform::windowsTrim(name);
        if (gesucht.isEmpty())
            continue;
        for (int i = 0; i < zeilen.size(); ++i) {
            if (platform::windowsTrim(zeilen[i]).compare(gesucht, Qt::CaseInsensitive) == 0) {
                if (!treffer.contains(i))
                    treffer.append(i);
                break;
            }
        }
    }
    // Hits arrive in the order of vorhandeneNamen, so sorting is what makes them ascending.
    std::sort(treffer.begin(), treffer.end());
    return treffer;
}

} // namespace keldorImport
