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

// Uses the first of `stellvertreter` the system has for `familie` when it has no font of that
// name.
void ersetzenWennFehlend(const QString& familie, const QStringList& stellvertreter)
{
    if (QFontDatabase::hasFamily(familie))
        return;
    for (const QString& ersatz : stellvertreter) {
        if (QFontDatabase::hasFamily(ersatz)) {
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
    const QDir ordner(folder);
    if (ordner.exists()) {
        const QStringList dateien =
            ordner.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files, QDir::Name);
        for (const QString& datei : dateien) {
            const int id = QFontDatabase::addApplicationFont(ordner.filePath(datei));
            if (id >= 0 && !skalierbar(QFontDatabase::applicationFontFamilies(id)))
                QFontDatabase::removeApplicationFont(id);
        }
    }
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString tahoma = QStringLiteral("Tahoma");
    ersetzenWennFehlend(QStringLiteral("Arial"), {liberation});
    ersetzenWennFehlend(tahoma, {liberation});
    ersetzenWennFehlend(QStringLiteral("MS Sans Serif"), {tahoma, liberation});
    ersetzenWennFehlend(QStringLiteral("Microsoft Sans Serif"), {tahoma, liberation});
}

} // namespace platform
