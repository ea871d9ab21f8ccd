#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

class Form;

// Everything the user waits on goes through here: message boxes, questions, file and folder
// dialogs, the printer dialogs, modal windows, the desktop shell and the beep. The program uses
// the Qt implementation; tests install a scripted one that answers from a queue.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A notice: plain box titled with the application title "TarVik", button OK.
    virtual void showMessage(const QString& text) = 0;
    // A question titled "Bestätigen" with "Ja" and "Nein"; true only for "Ja" (Esc is "Nein").
    virtual bool confirm(const QString& text) = 0;
    // The same question where "Ja" deletes, removes or overwrites something: "Nein" is the default
    // button, so a Return typed from habit keeps what is there.
    virtual bool confirmDestructive(const QString& text) = 0;
    // The error box for a failure that ended a command.
    virtual void showError(const QString& text) = 0;
    virtual void beep() = 0;

    // File and folder dialogs; an empty result (list) means cancelled.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QStringList openFileNames(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString selectDirectory(const QString& title, const QString& folder) = 0;

    // The printer set-up dialog on the shared printer; true for OK.
    virtual bool printerSetup(QPrinter& printer) = 0;
    // The printers the print service offers, by name; empty when none is set up.
    virtual QStringList printerNames() = 0;
    // The print dialog for files the print service prints (shellPrintTo): it offers the print
    // service's printers only, never printing into a file, and starts at the printer's last choice.
    // The chosen printer's name; empty when cancelled.
    virtual QString choosePrinter(QPrinter& printer) = 0;

    // Shows a window modally and returns its result once it has closed.
    virtual int showModal(Form& form) = 0;

    // The desktop: open a file or address in its associated application (true when handed
    // over), the program associated with a file's type (empty when none), print a file on a printer
    // (true once the print service took the file).
    virtual bool shellOpen(const QString& fileOrUrl) = 0;
    virtual QString associatedProgram(const QString& filePath) = 0;
    virtual bool shellPrintTo(const QString& filePath, const QString& printerName) = 0;
};

// The implementation in use; the Qt one until a test installs another.
Dialogs& dialogs();
// Installs an implementation and returns the previous one (tests restore it).
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> impl);

} // namespace platform
