#include "Guard.h"

#include "Dialogs.h"

namespace platform {

bool runCommand(const std::function<void()>& command)
{
    QString failure;
    try {
        command();
        return true;
    } catch (const Error& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unbekannter Fehler");
    }
    // Shown outside the handler, so the box's own event loop runs with no exception in flight.
    // Should the box itself fail, there is no one left to tell, and Qt must still never see it.
    try {
        dialogs().showError(failure);
    } catch (...) {
    }
    return false;
}

} // namespace platform
