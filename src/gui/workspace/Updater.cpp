#include "gui/workspace/Updater.h"

#include "gui/workspace/Info.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Dialogs.h"
#include "platform/Download.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>

const QString Versionsdatei_Pfad = QStringLiteral("kundenservice_tarvik/tarvik5_version.txt");
const QString Paket_Pfad = QStringLiteral("kundenservice_tarvik/TARVIK2025.ZIP");
const QString Neuigkeiten_Pfad = QStringLiteral("html/aktuelles.html");

namespace {

// The update server's base address: the maker's server, over an encrypted connection.
const QString updateBasisadresse = QStringLiteral("https://www.tarvik.de/");

// A version file holds a line or two; anything much larger is not one.
constexpr qint64 groessteDatei = 1024 * 1024;

// While the version check waits for the server the window keeps painting, but none of its
// buttons can start anything, and the pointer says that the program is busy.
class Warten
{
public:
    explicit Warten(std::array<QPushButton*, 3> knoepfe) : m_knoepfe(knoepfe)
    {
        for (QPushButton* knopf : m_knoepfe)
            knopf->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~Warten()
    {
        QGuiApplication::restoreOverrideCursor();
        for (QPushButton* knopf : m_knoepfe)
            knopf->setEnabled(true);
    }
    Warten(const Warten&) = delete;
    Warten& operator=(const Warten&) = delete;

private:
    std::array<QPushButton*, 3> m_knoepfe;
};

// A version part without its leading zeros, so "05" and "5" are one number; digits only.
QStringView ohneFuehrendeNullen(QStringView teil)
{
    qsizetype i = 0;
    while (i + 1 < teil.size() && teil.at(i) == u'0')
        ++i;
    return teil.mid(i);
}

} // namespace

QString updateAdresse(const QString& pfad)
{
    QString basis = qEnvironmentVariableIsEmpty("TARVIK_UPDATE_URL")
                        ? updateBasisadresse
                        : qEnvironmentVariable("TARVIK_UPDATE_URL");
    if (!basis.endsWith(u'/'))
        basis += u'/';
    return basis + pfad;
}

bool geturlfile(const QString& was, const QString& wohin, int zeitlimit,
                const std::function<bool(const QByteArray&)>& annehmen)
{
    const platform::DownloadResult antwort =
        platform::downloadUrl(QUrl(was, QUrl::StrictMode), zeitlimit, groessteDatei);
    if (!antwort.ok() || (annehmen && !annehmen(antwort.data)))
        return false;
    const QString grund = platform::writeFileAtomic(wohin, antwort.data);
    if (!grund.isEmpty())
        throw platform::Error(
            QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2").arg(wohin, grund));
    return true;
}

std::optional<QString> versionAusVersionsdatei(const QString& text)
{
    static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const QStringList zeilen = platform::splitTextLines(text);
    if (zeilen.isEmpty())
        return std::nullopt;
    // A byte-order mark that an editor put before the text is no part of the version.
    QString erste = zeilen.first();
    erste.remove(QChar(0xFEFF));
    erste = erste.trimmed();
    if (!version.match(erste).hasMatch())
        return std::nullopt;
    return erste;
}

int versionenVergleichen(const QString& a, const QString& b)
{
    const QList<QStringView> teileA = QStringView(a).split(u'.');
    const QList<QStringView> teileB = QStringView(b).split(u'.');
    const qsizetype anzahl = std::max(teileA.size(), teileB.size());
    for (qsizetype i = 0; i < anzahl; ++i) {
        // Compared as digit strings, so no part is ever too long for a number type.
        const QStringView x = ohneFuehrendeNullen(i < teileA.size() ? teileA.at(i) : QStringView(u"0"));
        const QStringView y = ohneFuehrendeNullen(i < teileB.size() ? teileB.at(i) : QStringView(u"0"));
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int vergleich = x.compare(y); vergleich != 0)
            return vergleich < 0 ? -1 : 1;
    }
    return 0;
}

TFUpdater::TFUpdater(const TFInfo& info, QWidget* parent) : platform::Form(parent), m_info(info)
{
    layoutAufbauen();
}

void TFUpdater::setZeitlimit(int millisekunden)
{
    m_zeitlimit = std::max(1, millisekunden);
}

void TFUpdater::activated()
{
    FormActivate();
}

void TFUpdater::FormActivate()
{
    jetzige_Version->setText(m_info.LabelVersion->text());
}

void TFUpdater::versionClick()
{
    // The check is judged by this download alone: the copy of an earlier check is replaced only
    // by a version file that arrived whole and names a version.
    const QString F = platform::joinPath(Vorlauf::Verz, QStringLiteral("tarvik5_version.txt"));
    QString neueste;
    bool geholt = false;
    {
        const Warten warten({version, download, Fertig});
        geholt = geturlfile(
            updateAdresse(Versionsdatei_Pfad), F, m_zeitlimit, [&neueste](const QByteArray& daten) {
                const std::optional<QString> gefunden = versionAusVersionsdatei(platform::decodeText(daten));
                neueste = gefunden.value_or(QString());
                return gefunden.has_value();
            });
    }
    if (!geholt) {
        platform::dialogs().shellOpen(updateAdresse(Neuigkeiten_Pfad));
        return;
    }
    Panel3->setText(neueste);
    if (versionenVergleichen(neueste, jetzige_Version->text()) > 0)
        platform::dialogs().showMessage(QStringLiteral("Neue Version verfügbar  ") + neueste);
    else
        platform::dialogs().showMessage(QStringLiteral("Sie haben die aktuelle Version"));
}

void TFUpdater::downloadClick()
{
    platform::dialogs().shellOpen(updateAdresse(Paket_Pfad));
}

void TFUpdater::FertigClick()
{
    closeModal(QDialog::Accepted);
}
