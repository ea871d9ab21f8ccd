#include "platform/OneLineValidator.h"

#include <QLineEdit>

namespace platform {

OneLineValidator::OneLineValidator(QObject* parent) : QValidator(parent) {}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    // Each break becomes exactly one blank, so the cursor stays where it was.
    Q_UNUSED(pos);
    fixup(input);
    return Acceptable;
}

void OneLineValidator::fixup(QString& input) const
{
    for (QChar& c : input) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
}

void keepOnOneLine(QLineEdit& edit)
{
    edit.setValidator(new OneLineValidator(&edit));
}

} // namespace platform
