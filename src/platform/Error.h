#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// The one exception type of the program: a failure whose text the user sees in the error box.
// Raised by file, INI and conversion helpers; caught only by the command guard (Guard.h)
// or by the few callers that handle a failure themselves.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace platform
