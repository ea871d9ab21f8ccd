#include "Application.h"

#include "Fonts.h"
#include "Guard.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    prepareUserInterface();
}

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

void prepareUserInterface()
{
    auto* app = QCoreApplication::instance();
    if (app == nullptr || app->property("tarvikPrepared").toBool())
        return;
    app->setProperty("tarvikPrepared", true);

    installWindowsFonts(wineFontFolder());

    // Dates, numbers, month and day names are German on every machine, before any control that
    // shows one is made: a calendar under an English or C locale would say "December".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // The program speaks German whatever the machine's language, and so do the folder dialog,
    // the memo's context menu and the buttons of Qt's boxes.
    auto* qtTexte = new QTranslator(app);
    if (qtTexte->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
    else
        delete qtTexte;
}

} // namespace platform
