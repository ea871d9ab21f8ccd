#pragma once

#include <exception>
#include <utility>

namespace platform {

// Puts back what a command changed when the command fails half-way: the action runs when the
// guarded scope is left by an exception, and not when it is left normally, so a command that
// succeeds keeps its changes. It also stays quiet in a scope that runs while another exception
// is already on its way (a destructor during unwinding) and ends normally. The action runs while
// the exception travels on and must not throw.
template <typename Action> class RestoreOnFailure
{
public:
    explicit RestoreOnFailure(Action action)
        : m_action(std::move(action)), m_exceptionsBefore(std::uncaught_exceptions())
    {
    }
    ~RestoreOnFailure()
    {
        if (std::uncaught_exceptions() > m_exceptionsBefore)
            m_action();
    }

    RestoreOnFailure(const RestoreOnFailure&) = delete;
    RestoreOnFailure& operator=(const RestoreOnFailure&) = delete;

private:
    Action m_action;
    int m_exceptionsBefore;
};

} // namespace platform
