#include "ScriptedDialogs.h"

#include "platform/Form.h"

#include <QPointer>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

template <typename T> bool take(std::deque<T>& queue, T& answer)
{
    if (queue.empty())
        return false;
    answer = std::move(queue.front());
    queue.pop_front();
    return true;
}

} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    const std::size_t unused = m_confirmAnswers.size() + m_fileAnswers.size() + m_filesAnswers.size() +
                               m_directoryAnswers.size() + m_printerAnswers.size() + m_printerChoices.size() +
                               m_modalScripts.size();
    if (unused > 0)
        ADD_FAILURE() << "ScriptedDialogs: " << unused << " unused answer(s): confirm "
                      << m_confirmAnswers.size() << ", file " << m_fileAnswers.size() << ", files "
                      << m_filesAnswers.size() << ", directory " << m_directoryAnswers.size() << ", printer "
                      << m_printerAnswers.size() << ", printer choice " << m_printerChoices.size()
                      << ", modal " << m_modalScripts.size();
}

void ScriptedDialogs::answerConfirm(bool yes)
{
    m_confirmAnswers.push_back(yes);
}

void ScriptedDialogs::answerFile(const QString& path)
{
    m_fileAnswers.push_back(path);
}

void ScriptedDialogs::answerFiles(const QStringList& paths)
{
    m_filesAnswers.push_back(paths);
}

void ScriptedDialogs::answerDirectory(const QString& path)
{
    m_directoryAnswers.push_back(path);
}

void ScriptedDialogs::answerPrinter(bool ok)
{
    m_printerAnswers.push_back(ok);
}

void ScriptedDialogs::answerPrinterChoice(const QString& name)
{
    m_printerChoices.push_back(name);
}

void ScriptedDialogs::onModal(std::function<int(platform::Form&)> script)
{
    m_modalScripts.push_back(std::move(script));
}

void ScriptedDialogs::setAssociatedProgram(const QString& program)
{
    m_associatedProgram = program;
}

void ScriptedDialogs::setShellOpenResult(bool handedOver)
{
    m_shellOpenResult = handedOver;
}

void ScriptedDialogs::setPrinterNames(const QStringList& names)
{
    m_printerNames = names;
}

void ScriptedDialogs::setPrintToResult(bool taken)
{
    m_printToResult = taken;
}

QStringList ScriptedDialogs::kinds() const
{
    QStringList result;
    for (const Call& call : m_calls)
        result << call.kind;
    return result;
}

QStringList ScriptedDialogs::texts(const QString& kind) const
{
    QStringList result;
    for (const Call& call : m_calls) {
        if (call.kind == kind)
            result << call.text;
    }
    return result;
}

void ScriptedDialogs::clear()
{
    m_calls.clear();
}

void ScriptedDialogs::record(const QString& kind, const QString& text, const QStringList& details)
{
    m_calls.push_back({kind, text, details});
}

void ScriptedDialogs::reportUnanswered(const QString& kind, const QString& text)
{
    ADD_FAILURE() << "ScriptedDialogs: no answer queued for " << kind.toStdString() << " \""
                  << text.toStdString() << '"';
}

void ScriptedDialogs::showMessage(const QString& text)
{
    record(QStringLiteral("message"), text);
}

bool ScriptedDialogs::answerQuestion(const QString& kind, const QString& text)
{
    record(kind, text);
    bool yes = false;
    if (!take(m_confirmAnswers, yes))
        reportUnanswered(kind, text);
    return yes;
}

bool ScriptedDialogs::confirm(const QString& text)
{
    return answerQuestion(QStringLiteral("confirm"), text);
}

bool ScriptedDialogs::confirmDestructive(const QString& text)
{
    return answerQuestion(QStringLiteral("confirmDestructive"), text);
}

void ScriptedDialogs::showError(const QString& text)
{
    record(QStringLiteral("error"), text);
}

void ScriptedDialogs::beep()
{
    record(QStringLiteral("beep"), {});
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    record(QStringLiteral("openFile"), title, {folder, filter});
    QString path;
    if (!take(m_fileAnswers, path))
        reportUnanswered(QStringLiteral("openFile"), title);
    return path;
}

QStringList ScriptedDialogs::openFileNames(const QString& title, const QString& folder, const QString& filter)
{
    record(QStringLiteral("openFiles"), title, {folder, filter});
    QStringList paths;
    if (!take(m_filesAnswers, paths))
        reportUnanswered(QStringLiteral("openFiles"), title);
    return paths;
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& folder, const QString& filter)
{
    record(QStringLiteral("saveFile"), title, {folder, filter});
    QString path;
    if (!take(m_fileAnswers, path))
        reportUnanswered(QStringLiteral("saveFile"), title);
    return path;
}

QString ScriptedDialogs::selectDirectory(const QString& title, const QString& folder)
{
    record(QStringLiteral("selectDirectory"), title, {folder});
    QString path;
    if (!take(m_directoryAnswers, path))
        reportUnanswered(QStringLiteral("selectDirectory"), title);
    return path;
}

bool ScriptedDialogs::printerSetup(QPrinter&)
{
    record(QStringLiteral("printerSetup"), {});
    bool ok = false;
    if (!take(m_printerAnswers, ok))
        reportUnanswered(QStringLiteral("printerSetup"), {});
    return ok;
}

QStringList ScriptedDialogs::printerNames()
{
    record(QStringLiteral("printerNames"), {});
    return m_printerNames;
}

QString ScriptedDialogs::choosePrinter(QPrinter&)
{
    record(QStringLiteral("choosePrinter"), {});
    QString name;
    if (!take(m_printerChoices, name))
        reportUnanswered(QStringLiteral("choosePrinter"), {});
    return name;
}

int ScriptedDialogs::showModal(platform::Form& form)
{
    // Like the real seam: once the program is ending no window comes up, so nothing is recorded.
    if (platform::terminating())
        return 0;
    record(QStringLiteral("modal"), form.objectName());
    std::function<int(platform::Form&)> script;
    if (!take(m_modalScripts, script)) {
        reportUnanswered(QStringLiteral("modal"), form.objectName());
        return 0;
    }
    // The showing ends however the script leaves: by return, by exception or by deleting the form.
    const QPointer<platform::Form> guard(&form);
    const auto endModal = qScopeGuard([&] {
        if (guard)
            guard->endModal();
    });
    form.beginModal();
    form.activateOnce();
    const int result = script(form);
    // A real showing ended by terminateApplication() returns 0 whatever the window was about to do.
    return platform::terminating() ? 0 : result;
}

bool ScriptedDialogs::shellOpen(const QString& fileOrUrl)
{
    record(QStringLiteral("shellOpen"), fileOrUrl);
    return m_shellOpenResult;
}

QString ScriptedDialogs::associatedProgram(const QString& filePath)
{
    record(QStringLiteral("associatedProgram"), filePath);
    return m_associatedProgram;
}

bool ScriptedDialogs::shellPrintTo(const QString& filePath, const QString& printerName)
{
    record(QStringLiteral("printTo"), filePath, {printerName});
    return m_printToResult;
}

ScopedDialogs::ScopedDialogs()
{
    auto scripted = std::make_unique<ScriptedDialogs>();
    m_dialogs = scripted.get();
    m_previous = platform::installDialogs(std::move(scripted));
}

ScopedDialogs::~ScopedDialogs()
{
    platform::installDialogs(std::move(m_previous));
}
