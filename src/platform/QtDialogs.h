#pragma once

#include "Dialogs.h"

namespace platform {

// The real dialogs: Qt message boxes with the program's own German captions, Qt's file and
// printer dialogs, exec() for modal windows and the freedesktop tools for the shell calls.
class QtDialogs : public Dialogs
{
public:
    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    bool confirmDestructive(const QString& text) override;
    void showError(const QString& text) override;
    void beep() override;

    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    QStringList openFileNames(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString selectDirectory(const QString& title, const QString& folder) override;

    bool printerSetup(QPrinter& printer) override;
    QStringList printerNames() override;
    QString choosePrinter(QPrinter& printer) override;

    int showModal(Form& form) override;

    bool shellOpen(const QString& fileOrUrl) override;
    QString associatedProgram(const QString& filePath) override;
    bool shellPrintTo(const QString& filePath, const QString& printerName) override;
};

// The program writes its file filters the old way, "Description|*.ext|Other|*.a;*.b"; Qt wants
// "Description (*.ext);;Other (*.a *.b)". "*.*" becomes "*" because it meant every file, also
// one without an extension.
QString qtFileFilter(const QString& filter);

} // namespace platform
