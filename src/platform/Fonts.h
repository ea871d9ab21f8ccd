#pragma once

#include <QFont>

namespace platform {

// A font given, as the window layouts give it, by family and character height in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

} // namespace platform
