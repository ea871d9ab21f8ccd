#include "Application.h"

#include "Guard.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

bool Application::deliverGuarded(const std::function<bool()>& delivery)
{
    bool handled = false;
    runCommand([&] { handled = delivery(); });
    return handled;
}

} // namespace platform
