#include "Dialogs.h"

#include "QtDialogs.h"

namespace platform {

namespace {

std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> current;
    return current;
}

} // namespace

Dialogs& dialogs()
{
    std::unique_ptr<Dialogs>& current = installed();
    // Created on first use, so the Qt dialogs never exist before the application object does.
    if (!current)
        current = std::make_unique<QtDialogs>();
    return *current;
}

std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> impl)
{
    std::unique_ptr<Dialogs> previous = std::move(installed());
    installed() = std::move(impl);
    return previous;
}

} // namespace platform
