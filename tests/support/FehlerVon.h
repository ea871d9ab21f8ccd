#pragma once

#include <QString>

#include <functional>

// What fehlerVon gives for a call that raises no error.
inline const QString KeinFehler = QStringLiteral("<kein Fehler>");

// The text of the error a call raises, as the user would read it in the error box; KeinFehler
// for a call that raises none, so that a comparison with the expected text fails and shows what
// happened instead.
QString fehlerVon(const std::function<void()>& aufruf);
