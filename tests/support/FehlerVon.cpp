#include "support/FehlerVon.h"

#include "platform/Error.h"

QString fehlerVon(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const platform::Error& e) {
        return e.message();
    }
    return KeinFehler;
}
