#include "Form.h"

#include "Dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

bool s_terminating = false;
int s_terminationExitCode = 0;

// The windows now showing modally, outermost first.
std::vector<QPointer<Form>>& modalForms()
{
    static std::vector<QPointer<Form>> forms;
    return forms;
}

} // namespace

Form::Form(QWidget* parent) : QDialog(parent) {}

void Form::setCloseBox(CloseBox mode)
{
    m_closeBox = mode;
    switch (mode) {
    case CloseBox::Normal:
        setWindowFlags(Qt::Dialog);
        break;
    case CloseBox::None:
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        break;
    case CloseBox::RunsHandler:
        // The close button stays: pressing it is how the user asks the handler.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        break;
    }
}

Form::~Form()
{
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
}

int Form::showModal()
{
    return dialogs().showModal(*this);
}

void Form::closeModal(int result)
{
    m_closingByProgram = true;
    const QPointer<Form> self(this);
    done(result);
    if (self)
        m_closingByProgram = false;
}

void Form::activateOnce()
{
    // A timer queued by showEvent may fire after the showing has already ended.
    if (!m_inModal || m_activatedThisShowing || terminating())
        return;
    m_activatedThisShowing = true;
    activated();
}

void Form::beginModal()
{
    m_activatedThisShowing = false;
    m_inModal = true;
    modalForms().emplace_back(this);
}

void Form::endModal()
{
    m_inModal = false;
    std::vector<QPointer<Form>>& forms = modalForms();
    forms.erase(std::remove_if(forms.begin(), forms.end(),
                               [this](const QPointer<Form>& form) { return form.isNull() || form == this; }),
                forms.end());
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so activated() runs inside the modal loop with the window already on screen.
    if (m_inModal && !m_activatedThisShowing)
        QTimer::singleShot(0, this, &Form::activateOnce);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_closingByProgram) {
        event->accept();
        return;
    }
    if (m_closeBox == CloseBox::Normal || !isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (m_closeBox != CloseBox::RunsHandler)
        return;
    const QPointer<Form> self(this);
    closeRequested();
    // The handler may have closed the window itself with closeModal().
    if (self && !isVisible())
        event->accept();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (m_closeBox != CloseBox::Normal && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::reject()
{
    if (m_closeBox == CloseBox::Normal || m_closingByProgram)
        QDialog::reject();
}

void terminateApplication(int exitCode)
{
    s_terminating = true;
    s_terminationExitCode = exitCode;
    const std::vector<QPointer<Form>> forms = modalForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (*it)
            (*it)->closeModal(0);
    }
    QCoreApplication::exit(exitCode);
}

bool terminating()
{
    return s_terminating;
}

int terminationExitCode()
{
    return s_terminationExitCode;
}

void resetTerminationForTests()
{
    const bool wasTerminating = s_terminating;
    s_terminating = false;
    s_terminationExitCode = 0;
    // QCoreApplication::exit() leaves a mark that ends every event loop started after it at once,
    // and only a run of the application loop clears it. Tests have no such loop, so one is run
    // briefly here.
    if (wasTerminating && QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

} // namespace platform
