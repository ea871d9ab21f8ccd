#include "import/KeldorImportDaten.h"

#include "plan/core/Keldor.h"
#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <QStringDecoder>

#include <algorithm>

namespace keldorImport {

QString textDekodieren(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return platform::decodeText(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return platform::decodeCp1252(bytes);
}

QStringList textdateiLesen(const QString& pfad)
{
    return platform::splitTextLines(textDekodieren(platform::readFileBytes(pfad)));
}

QString keldorListe(const QString& keldorVerz, const QString& modus)
{
    return Keldor::datenDatei(keldorVerz, modus == modusSysteme ? QStringLiteral("Serverpark.paw")
                                                                : QStringLiteral("ServerOrte.Paw"));
}

QStringList keldorListeLesen(const QString& keldorVerz, const QString& modus)
{
    if (platform::windowsTrim(keldorVerz).isEmpty())
        throw platform::Error(QStringLiteral("Kein KELDOR-Verzeichnis angegeben."));
    return platform::readTextFile(keldorListe(keldorVerz, modus));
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
    std::sort(treffer.begin(), treffer.end());
    return treffer;
}

} // namespace keldorImport
