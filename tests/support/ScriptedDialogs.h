#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace platform {
class Form;
}

// The dialog seam for tests: records every call in order and answers from queues the test fills
// beforehand. A call with nothing queued fails the running test and answers "Nein", cancel or 0,
// so no test ever waits on a box. Answers still queued when it is destroyed fail the test too:
// the question the test expected was never asked.
class ScriptedDialogs : public platform::Dialogs
{
public:
    // kind: message, confirm, confirmDestructive, error, beep, openFile, openFiles, saveFile,
    // selectDirectory, printerSetup, printerNames, choosePrinter, modal, shellOpen,
    // associatedProgram, printTo. text: the message, the dialog's title, the form's objectName
    // or the file; empty for beep and the printer calls. details: the folder and filter of a file
    // dialog, the printer of printTo.
    struct Call
    {
        QString kind;
        QString text;
        QStringList details = {};
    };

    ~ScriptedDialogs() override;

    // Answers, used in the order given.
    void answerConfirm(bool yes);         // confirm and confirmDestructive
    void answerFile(const QString& path); // openFileName and saveFileName; "" is cancel
    void answerFiles(const QStringList& paths);
    void answerDirectory(const QString& path);
    void answerPrinter(bool ok);                   // printerSetup
    void answerPrinterChoice(const QString& name); // choosePrinter; "" is cancel
    // Runs with the form after beginModal() and activateOnce(); its return is the modal result
    // (form.result() after the window closed itself with closeModal()).
    void onModal(std::function<int(platform::Form&)> script);
    // Standing answers, not used up.
    void setAssociatedProgram(const QString& program);
    void setShellOpenResult(bool handedOver);
    // The print service's printers; none until set, as on a machine without a print service.
    void setPrinterNames(const QStringList& names);
    // Whether the print service takes the files handed to it (shellPrintTo).
    void setPrintToResult(bool taken);

    const std::vector<Call>& calls() const { return m_calls; }
    QStringList kinds() const;
    QStringList texts(const QString& kind) const;
    void clear();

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
    int showModal(platform::Form& form) override;
    bool shellOpen(const QString& fileOrUrl) override;
    QString associatedProgram(const QString& filePath) override;
    bool shellPrintTo(const QString& filePath, const QString& printerName) override;

private:
    void record(const QString& kind, const QString& text, const QStringList& details = {});
    bool answerQuestion(const QString& kind, const QString& text);
    static void reportUnanswered(const QString& kind, const QString& text);

    std::vector<Call> m_calls;
    std::deque<bool> m_confirmAnswers;
    std::deque<QString> m_fileAnswers;
    std::deque<QStringList> m_filesAnswers;
    std::deque<QString> m_directoryAnswers;
    std::deque<bool> m_printerAnswers;
    std::deque<QString> m_printerChoices;
    std::deque<std::function<int(platform::Form&)>> m_modalScripts;
    QString m_associatedProgram;
    QStringList m_printerNames;
    bool m_shellOpenResult = true;
    bool m_printToResult = true;
};

// Installs a fresh ScriptedDialogs for its scope and puts the previous implementation back:
// ScopedDialogs d; d->answerConfirm(true);
class ScopedDialogs
{
public:
    ScopedDialogs();
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

    ScriptedDialogs* operator->() const { return m_dialogs; }
    ScriptedDialogs& operator*() const { return *m_dialogs; }

private:
    ScriptedDialogs* m_dialogs;
    std::unique_ptr<platform::Dialogs> m_previous;
};

// Readable texts in failure messages of comparisons on QString and QStringList.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            *out << ", ";
        PrintTo(texts.at(i), out);
    }
    *out << '}';
}
