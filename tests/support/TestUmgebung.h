#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testumgebung {

// Every test program runs on the offscreen platform with a pinned time zone and language, so
// results never depend on the machine or on a display. This is the one place that pins them: both
// test mains call it first, so it holds for CTest, for the test listing the build runs and for a
// test program started by hand, whatever the session around it has set.
inline void festlegen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
}

} // namespace testumgebung
