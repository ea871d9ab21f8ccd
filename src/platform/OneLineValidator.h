#pragma once

#include <QValidator>

class QLineEdit;

namespace platform {

// Keeps a one-line edit's text on one line: every CR, LF and NUL that enters it, typed, pasted or
// set, becomes a blank, so the text can go into an INI value as it is (a NUL would end the value
// when it is read back). Accepts everything else.
class OneLineValidator : public QValidator
{
    Q_OBJECT

public:
    explicit OneLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

// Gives the edit a OneLineValidator of its own.
void keepOnOneLine(QLineEdit& edit);

} // namespace platform
