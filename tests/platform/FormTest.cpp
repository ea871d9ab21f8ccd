#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using platform::Form;

namespace {

// A window whose activation and close handler are steps given by the test.
class ScriptedForm : public Form
{
public:
    explicit ScriptedForm(const QString& name) { setObjectName(name); }

    int activations = 0;
    int closeRequests = 0;
    std::function<void(ScriptedForm&)> onActivated;
    std::function<void(ScriptedForm&)> onCloseRequested;

protected:
    void activated() override
    {
        ++activations;
        if (onActivated)
            onActivated(*this);
    }
    void closeRequested() override
    {
        ++closeRequests;
        if (onCloseRequested)
            onCloseRequested(*this);
    }
};

// Real windows with real exec(): the Qt dialogs for the scope, a fresh termination state, and a
// watchdog that ends every window left open, so a fault fails the test instead of hanging it.
class RealShowing : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::resetTerminationForTests();
        m_previous = platform::installDialogs(std::make_unique<platform::QtDialogs>());
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(10000);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a window was still open";
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    dialog->done(0);
            }
        });
        m_watchdog.start();
    }

    void TearDown() override
    {
        m_watchdog.stop();
        platform::installDialogs(std::move(m_previous));
        platform::resetTerminationForTests();
    }

private:
    std::unique_ptr<platform::Dialogs> m_previous;
    QTimer m_watchdog;
};

void later(QObject* context, std::function<void()> step)
{
    QTimer::singleShot(0, context, std::move(step));
}

} // namespace

TEST(FormActivation, RunsOncePerScriptedShowing)
{
    platform::resetTerminationForTests();
    ScopedDialogs d;
    ScriptedForm outer(QStringLiteral("Aussen"));
    ScriptedForm inner(QStringLiteral("Innen"));
    outer.onActivated = [&](ScriptedForm&) {
        platform::dialogs().showMessage(QStringLiteral("Hinweis"));
        EXPECT_EQ(inner.showModal(), 1);
    };
    d->onModal([&](Form& form) {
        // What showEvent queues, and what a returning box or window may cause, does not count again.
        form.activateOnce();
        EXPECT_EQ(outer.activations, 1);
        return 2;
    });
    d->onModal([](Form&) { return 1; });
    d->onModal([](Form&) { return 3; });

    EXPECT_EQ(outer.showModal(), 2);
    EXPECT_EQ(d->kinds(), (QStringList{"modal", "message", "modal"}));
    EXPECT_EQ(outer.activations, 1);
    EXPECT_EQ(inner.activations, 1);

    outer.onActivated = nullptr;
    EXPECT_EQ(outer.showModal(), 3);
    EXPECT_EQ(outer.activations, 2);
    outer.activateOnce();
    EXPECT_EQ(outer.activations, 2) << "no activation outside a showing";
}

TEST_F(RealShowing, ActivationRunsOnceWhileABoxOrANestedWindowComesAndGoes)
{
    ScriptedForm outer(QStringLiteral("Aussen"));
    ScriptedForm inner(QStringLiteral("Innen"));
    int innerResult = -1;
    int activationsSeenAtEnd = -1;
    // The window becomes active again once the box or window over it is gone, as a desktop does it.
    const auto activateAgain = [&] {
        outer.activateWindow();
        static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() == &outer; }, 1000));
    };
    inner.onActivated = [](ScriptedForm& form) { later(&form, [&form] { form.closeModal(4); }); };
    outer.onActivated = [&](ScriptedForm& form) {
        if (form.activations > 1)
            return;
        later(&form, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(0);
        });
        platform::dialogs().showMessage(QStringLiteral("Hinweis"));
        activateAgain();
        innerResult = inner.showModal();
        activateAgain();
        later(&form, [&] {
            activationsSeenAtEnd = outer.activations;
            outer.closeModal(7);
        });
    };

    EXPECT_EQ(outer.showModal(), 7);
    EXPECT_EQ(innerResult, 4);
    EXPECT_EQ(activationsSeenAtEnd, 1);
    EXPECT_EQ(inner.activations, 1);
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(outer.isShowingModally());

    outer.onActivated = [](ScriptedForm& form) { later(&form, [&form] { form.closeModal(8); }); };
    EXPECT_EQ(outer.showModal(), 8);
    EXPECT_EQ(outer.activations, 2);
}

TEST_F(RealShowing, CloseBoxDecidesWhatEscAndTheWindowManagerMayDo)
{
    enum class Action
    {
        Esc,
        Close
    };
    struct Case
    {
        const char* name;
        Form::CloseBox closeBox;
        Action action;
        bool closes;
        int closeRequests;
    };
    const Case cases[] = {
        {"normal, Esc", Form::CloseBox::Normal, Action::Esc, true, 0},
        {"normal, close", Form::CloseBox::Normal, Action::Close, true, 0},
        {"none, Esc", Form::CloseBox::None, Action::Esc, false, 0},
        {"none, close", Form::CloseBox::None, Action::Close, false, 0},
        {"handler, Esc", Form::CloseBox::RunsHandler, Action::Esc, false, 0},
        {"handler, close", Form::CloseBox::RunsHandler, Action::Close, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedForm form(QStringLiteral("Fenster"));
        form.setCloseBox(c.closeBox);
        EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox != Form::CloseBox::None);
        bool visibleAfterAction = true;
        form.onActivated = [&](ScriptedForm& f) {
            later(&f, [&] {
                if (c.action == Action::Esc)
                    QTest::keyClick(&form, Qt::Key_Escape);
                else
                    form.close();
                visibleAfterAction = form.isVisible();
                if (visibleAfterAction)
                    form.closeModal(5);
            });
        };
        const int result = form.showModal();
        EXPECT_EQ(!visibleAfterAction, c.closes);
        EXPECT_EQ(result, c.closes ? int(QDialog::Rejected) : 5);
        EXPECT_EQ(form.closeRequests, c.closeRequests);
    }
}

TEST_F(RealShowing, TheCloseHandlerMayCloseTheWindowItself)
{
    ScriptedForm form(QStringLiteral("Fenster"));
    form.setCloseBox(Form::CloseBox::RunsHandler);
    form.onCloseRequested = [](ScriptedForm& f) { f.closeModal(9); };
    form.onActivated = [](ScriptedForm& f) { later(&f, [&f] { f.close(); }); };
    EXPECT_EQ(form.showModal(), 9);
    EXPECT_EQ(form.closeRequests, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(RealShowing, TerminationEndsEveryModalLoopAndTheStepsAfterThem)
{
    ScriptedForm outer(QStringLiteral("Aussen"));
    ScriptedForm inner(QStringLiteral("Innen"));
    ScriptedForm afterwards(QStringLiteral("Danach"));
    bool sawTerminatingAfterInner = false;
    bool stepAfterInnerRan = false;
    int afterwardsResult = -1;
    inner.setCloseBox(Form::CloseBox::None);
    inner.onActivated = [](ScriptedForm& form) { later(&form, [] { platform::terminateApplication(3); }); };
    outer.onActivated = [&](ScriptedForm&) {
        inner.showModal();
        sawTerminatingAfterInner = platform::terminating();
        if (platform::terminating())
            return;
        stepAfterInnerRan = true;
    };
    afterwards.onActivated = [](ScriptedForm& form) { form.closeModal(1); };

    EXPECT_EQ(outer.showModal(), 0);
    EXPECT_TRUE(sawTerminatingAfterInner);
    EXPECT_FALSE(stepAfterInnerRan);
    EXPECT_TRUE(platform::terminating());
    EXPECT_EQ(platform::terminationExitCode(), 3);
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(inner.isVisible());
    EXPECT_FALSE(outer.isShowingModally());
    EXPECT_FALSE(inner.isShowingModally());

    // A window asked for after the end never comes up.
    afterwardsResult = afterwards.showModal();
    EXPECT_EQ(afterwardsResult, 0);
    EXPECT_EQ(afterwards.activations, 0);

    // A fresh start shows windows again.
    platform::resetTerminationForTests();
    EXPECT_EQ(afterwards.showModal(), 1);
    EXPECT_EQ(afterwards.activations, 1);
}
