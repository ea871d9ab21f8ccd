#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The faces the windows are drawn in.
enum class Face
{
    Tahoma,
    MsSansSerif,
    MicrosoftSansSerif,
    Arial
};

// The family name a face is asked for by.
QString familyName(Face face);

// A font given, as the window layouts give it, by family and character height in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

// The windows ask for Tahoma, MS Sans Serif, Microsoft Sans Serif and Arial. Where the system
// lacks them, the fallback is wider and captions run out of their controls. The Tahoma files of
// `folder` (the Wine fonts: a Tahoma with the Windows metrics) are registered with the
// application; a missing folder registers nothing. A family still missing then resolves to the
// nearest stand-in that is there: Arial to Liberation Sans (same metrics), MS Sans Serif and
// Microsoft Sans Serif to Tahoma (the same widths as their 8-point cells), Tahoma to Liberation
// Sans.
void installWindowsFonts(const QString& folder);

// The height a row needs to show a line of `font`, centred in it as lists, grids and labels set
// it, whole: the dots of capital umlauts and the tails of g, j, p, q and y included, which some
// fonts draw beyond the line they report.
int rowHeightFor(const QFont& font);

// Where the Debian package of the Wine fonts puts them.
QString wineFontFolder();

} // namespace platform
