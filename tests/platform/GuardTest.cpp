/*
 * Checks the three error guards of the platform layer: runCommand, which runs a callable and
 * reports a throw as an error dialog; guarded, which wraps a member function as a slot; and
 * Application::deliverGuarded, which wraps event delivery. A ScopedDialogs object is created in
 * each test and records the dialogs so their kinds and texts can be checked. The same failure
 * cases drive both the command test and the event test. Each case must end the failing call, show
 * exactly one error with the expected text and leave the event loop running.
 */
#include "platform/Guard.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// One way a command can fail: the callable that throws, and the text the error dialog must then
// show.
struct FailureCase
{
    const char* name;
    std::function<void()> command;
    QString shown;
};

// Built once and shared by both looped tests. The cases are a platform::Error, a standard
// exception whose UTF-8 message must come out decoded, and a thrown int, which has no text and
// must fall back to the generic message.
const std::vector<FailureCase>& failureCases()
{
    static const std::vector<FailureCase> cases = {
        {"program error", [] { throw platform::Error(QStringLiteral("Datei \"a.ini\" fehlt.")); },
         QStringLiteral("Datei \"a.ini\" fehlt.")},
        {"standard exception in UTF-8", [] { throw std::runtime_error("Größe ungültig"); },
         QStringLiteral("Größe ungültig")},
        {"anything else", [] { throw 42; }, QStringLiteral("Unbekannter Fehler")},
    };
    return cases;
}

// The handler throws only on the first click, so the second click shows whether the slot is still
// reached after a failure.
class Window : public QObject
{
public:
    int clicks = 0;
    void buttonClick()
    {
        ++clicks;
        if (clicks == 1)
            throw platform::Error(QStringLiteral("Erster Klick schlug fehl."));
    }
};

// Hands QEvent::User to onUserEvent, so a test can throw from inside event() or return a chosen
// result; every other event goes to QObject::event unchanged.
class ThrowingReceiver : public QObject
{
public:
    std::function<bool()> onUserEvent;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            return onUserEvent();
        return QObject::event(event);
    }
};

} // namespace

TEST(CommandGuard, AFailureEndsOnlyTheCommandAndShowsItsText)
{
    for (const FailureCase& c : failureCases()) {
        SCOPED_TRACE(c.name);
        ScopedDialogs d;
        bool afterThrow = false;
        EXPECT_FALSE(platform::runCommand([&] {
            c.command();
            afterThrow = true;
        }));
        // Still false here means the command stopped at the throw rather than running on.
        EXPECT_FALSE(afterThrow);
        EXPECT_EQ(d->kinds(), QStringList{QStringLiteral("error")});
        EXPECT_EQ(d->texts(QStringLiteral("error")), QStringList{c.shown});
    }
}

TEST(CommandGuard, ACommandThatRunsThroughShowsNothing)
{
    ScopedDialogs d;
    bool ran = false;
    EXPECT_TRUE(platform::runCommand([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(d->calls().empty());
}

TEST(CommandGuard, GuardedHandlersKeepTheApplicationRunning)
{
    ScopedDialogs d;
    Window window;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &window,
                     platform::guarded(&window, &Window::buttonClick));
    button.click();
    EXPECT_EQ(d->texts(QStringLiteral("error")), QStringList{QStringLiteral("Erster Klick schlug fehl.")});

    // The event loop goes on delivering, and the next click reaches the handler.
    bool timerFired = false;
    // A zero-delay timer fires only when the event loop turns, so waiting for it shows the loop
    // survived the exception.
    QTimer::singleShot(0, [&] { timerFired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired; }));
    button.click();
    EXPECT_EQ(window.clicks, 2);
    // The second click does not throw, so the count of errors stays at one.
    EXPECT_EQ(d->texts(QStringLiteral("error")).size(), 1);
}

TEST(EventBackstop, AnExceptionFromAnEventHandlerIsShownAndTheEventCountsUnhandled)
{
    for (const FailureCase& c : failureCases()) {
        SCOPED_TRACE(c.name);
        ScopedDialogs d;
        ThrowingReceiver receiver;
        receiver.onUserEvent = [&c] {
            c.command();
            return true;
        };
        QEvent event(QEvent::User);
        // Even a case whose onUserEvent would have returned true must be counted unhandled once it
        // throws.
        const bool handled = platform::Application::deliverGuarded(
            [&] { return QCoreApplication::instance()->notify(&receiver, &event); });
        EXPECT_FALSE(handled);
        EXPECT_EQ(d->texts(QStringLiteral("error")), QStringList{c.shown});
    }
}

TEST(EventBackstop, AnEventThatGoesThroughKeepsItsResult)
{
    ScopedDialogs d;
    // Both results pass through deliverGuarded unchanged, and no dialog is recorded.
    for (const bool handled : {true, false}) {
        ThrowingReceiver receiver;
        receiver.onUserEvent = [handled] { return handled; };
        QEvent event(QEvent::User);
        EXPECT_EQ(platform::Application::deliverGuarded(
                      [&] { return QCoreApplication::instance()->notify(&receiver, &event); }),
                  handled);
    }
    EXPECT_TRUE(d->calls().empty());
}
