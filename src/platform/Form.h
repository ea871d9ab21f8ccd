#pragma once

#include <QDialog>

namespace platform {

// The base of every window. Gives activation its old meaning: activated() runs once per modal
// showing, when the window first becomes active, and never again when a message box or another
// dialog it opened returns. A window without a close box ignores Esc and the window manager's
// close; a window that asks for it runs closeRequested() on the window manager's close instead.
class Form : public QDialog
{
    Q_OBJECT

public:
    enum class CloseBox
    {
        Normal,
        None,
        RunsHandler
    };

    explicit Form(QWidget* parent = nullptr);
    // The controls outlive the window's own part: QWidget deletes them only after the derived
    // window is gone, and their last signals (an edit losing the focus, a list emptied) must not
    // reach the handlers of a window that is being taken apart.
    ~Form() override;

    void setCloseBox(CloseBox mode);
    CloseBox closeBox() const { return m_closeBox; }

    // Shows the window modally through the dialog seam and returns its result.
    int showModal();
    // Closes the window with a result (the modal showing returns it).
    void closeModal(int result);

    // Runs activated() unless it already ran in this showing (and never outside a modal showing or
    // once the program is terminating); the seam and showEvent call it.
    void activateOnce();
    bool isShowingModally() const { return m_inModal; }

    // Used by the seam around exec().
    void beginModal();
    void endModal();

protected:
    virtual void activated() {}
    // The window manager's close of a window whose close box runs a handler.
    virtual void closeRequested() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    CloseBox m_closeBox = CloseBox::Normal;
    bool m_inModal = false;
    bool m_activatedThisShowing = false;
    bool m_closingByProgram = false;
};

// Ending the program from inside nested modal windows: every modal loop ends, and the code after
// each showModal() must check terminating() and run no further step (no save, no question).
void terminateApplication(int exitCode = 0);
bool terminating();
int terminationExitCode();
// Tests start each case afresh; called outside any event loop, so later loops run again.
void resetTerminationForTests();

} // namespace platform
