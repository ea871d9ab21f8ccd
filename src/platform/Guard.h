#pragma once

#include "Error.h"

#include <exception>
#include <functional>

namespace platform {

// Runs one user command. A failure that no one caught ends only this command: its text is shown
// in the error box through the dialog seam, and no exception ever reaches Qt.
// Returns true when the command ran to its end.
bool runCommand(const std::function<void()>& command);

// Wraps a member handler for connect(): connect(button, &QPushButton::clicked, this, guarded(this,
// &W::FooClick)).
template <typename Object, typename... Args> auto guarded(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) { runCommand([&] { (object->*handler)(args...); }); };
}

} // namespace platform
