#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace platform {

namespace {

bool skalierbar(const QStringList& familien)
{
    return std::any_of(familien.begin(), familien.end(),
                       [](const QString& familie) { return QFontDatabase::isScalable(familie); });
}

// Wine's Tahoma sets its lines by metrics of its own: hand-tuned bitmaps for the small sizes and
// the flag that asks for its typographic line metrics. Both end a line below the dots of capital
// umlauts: at 13 pixels a line is 13 high while "Ä" reaches 13 above its baseline and "g" 3 below
// it, so every control sized to the font cuts "Ö" to "O". Windows sets Tahoma by its outlines and
// its Windows line metrics, 16 pixels a line at that size. The copy given to the application hides
// the bitmap tables (a table with an unknown tag is skipped) and clears the flag, so its lines are
// as high as on Windows; the widths stay the same.
QByteArray mitWindowsZeilenhoehe(QByteArray schrift)
{
    constexpr qsizetype kopf = 12;
    constexpr qsizetype eintrag = 16;
    constexpr qsizetype fsSelection = 62;
    constexpr uchar typografischeZeilen = 0x80;
    if (schrift.size() < kopf)
        return schrift;
    const auto wort = [&schrift](qsizetype stelle) {
        const auto* b = reinterpret_cast<const uchar*>(schrift.constData()) + stelle;
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    };
    const qsizetype tabellen = qsizetype(wort(4) >> 16);
    if (schrift.size() < kopf + tabellen * eintrag)
        return schrift;
    for (qsizetype i = 0; i < tabellen; ++i) {
        char* tag = schrift.data() + kopf + i * eintrag;
        const QByteArray name(tag, 4);
        if (name == "EBLC" || name == "EBDT" || name == "EBSC") {
            for (int b = 0; b < 4; ++b)
                tag[b] = char(QChar::toLower(uint(uchar(tag[b]))));
        } else if (name == "OS/2") {
            const qsizetype stelle = qsizetype(wort(kopf + i * eintrag + 8)) + fsSelection + 1;
            if (stelle < schrift.size())
                schrift[stelle] = char(uchar(schrift[stelle]) & ~typografischeZeilen);
        }
    }
    return schrift;
}

// Whether the system has a font of the family. A family just registered from the folder is there
// without asking: the font database answers by running the system's name substitution for the
// family, a cost paid at every start.
bool vorhanden(const QString& familie, const QStringList& registriert)
{
    return registriert.contains(familie, Qt::CaseInsensitive) || QFontDatabase::hasFamily(familie);
}

// Uses the first of `stellvertreter` the system has for `familie` when it has no font of that
// name.
void ersetzenWennFehlend(const QString& familie, const QStringList& stellvertreter,
                         const QStringList& registriert)
{
    if (vorhanden(familie, registriert))
        return;
    for (const QString& ersatz : stellvertreter) {
        if (vorhanden(ersatz, registriert)) {
            QFont::removeSubstitutions(familie);
            QFont::insertSubstitution(familie, ersatz);
            return;
        }
    }
}

} // namespace

QString familyName(Face face)
{
    switch (face) {
    case Face::Tahoma:
        return QStringLiteral("Tahoma");
    case Face::MsSansSerif:
        return QStringLiteral("MS Sans Serif");
    case Face::MicrosoftSansSerif:
        return QStringLiteral("Microsoft Sans Serif");
    case Face::Arial:
        break;
    }
    return QStringLiteral("Arial");
}

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int rowHeightFor(const QFont& font)
{
    const QFontMetrics fm(font);
    const QRect tinte = fm.boundingRect(QStringLiteral("ÄÖÜgjpqy"));
    int hoehe = fm.height();
    for (; hoehe < fm.height() + 2 * tinte.height(); ++hoehe) {
        const int grundlinie = (hoehe - fm.height()) / 2 + fm.ascent();
        if (grundlinie + tinte.top() >= 0 && grundlinie + tinte.bottom() < hoehe)
            break;
    }
    return hoehe;
}

QString wineFontFolder()
{
    return QStringLiteral("/usr/share/wine/fonts");
}

void installWindowsFonts(const QString& folder)
{
    // Only the faces the windows ask for: adding a font costs at every start, and the folder's
    // other faces (symbols, fixed-width system fonts, raster fonts) are never asked for. The
    // Windows "MS Sans Serif" there is a raster face in one cell size without bold, so a caption
    // asked for in 13 or 16 pixels bold would shrink to 11 pixels regular; that family is left
    // to the stand-ins below.
    QStringList registriert;
    const QDir ordner(folder);
    if (ordner.exists()) {
        const QStringList dateien =
            ordner.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files, QDir::Name);
        for (const QString& datei : dateien) {
            QFile schriftdatei(ordner.filePath(datei));
            if (!schriftdatei.open(QIODevice::ReadOnly))
                continue;
            const int id =
                QFontDatabase::addApplicationFontFromData(mitWindowsZeilenhoehe(schriftdatei.readAll()));
            if (id < 0)
                continue;
            const QStringList familien = QFontDatabase::applicationFontFamilies(id);
            if (skalierbar(familien))
                registriert += familien;
            else
                QFontDatabase::removeApplicationFont(id);
        }
    }
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString tahoma = familyName(Face::Tahoma);
    ersetzenWennFehlend(familyName(Face::Arial), {liberation}, registriert);
    ersetzenWennFehlend(tahoma, {liberation}, registriert);
    ersetzenWennFehlend(familyName(Face::MsSansSerif), {tahoma, liberation}, registriert);
    ersetzenWennFehlend(familyName(Face::MicrosoftSansSerif), {tahoma, liberation}, registriert);
}

} // namespace platform
