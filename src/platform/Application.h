#pragma once

#include <QApplication>

#include <functional>

namespace platform {

// The application object. Every command is guarded on its own (Guard.h); this is the last line
// of defence for an exception that still escapes an event handler: it is shown in the error box
// and the event counts as unhandled, instead of unwinding through Qt and ending the program.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The backstop around one delivery, by itself so that it works without this application object.
    static bool deliverGuarded(const std::function<bool()>& delivery);
};

// What the windows need of the desktop before the first one is made: the fonts they ask for
// (Fonts.h), German as the default locale and Qt's own dialogs and menus in German. Runs once for the
// application object that exists; the test programs call it too, so that they see what the user sees.
void prepareUserInterface();

} // namespace platform
