#include "platform/Fonts.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>

namespace platform {

namespace {

bool skalierbar(const QStringList& familien)
{
    return std::any_of(familien.begin(), familien.end(),
                       [](const QString& familie) { return QFontDatabase::isScalable(familie); });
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

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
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
            const int id = QFontDatabase::addApplicationFont(ordner.filePath(datei));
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
    const QString tahoma = QStringLiteral("Tahoma");
    ersetzenWennFehlend(QStringLiteral("Arial"), {liberation}, registriert);
    ersetzenWennFehlend(tahoma, {liberation}, registriert);
    ersetzenWennFehlend(QStringLiteral("MS Sans Serif"), {tahoma, liberation}, registriert);
    ersetzenWennFehlend(QStringLiteral("Microsoft Sans Serif"), {tahoma, liberation}, registriert);
}

} // namespace platform
