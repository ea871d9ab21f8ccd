#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform {

// The regional short date format, "dd.MM.yyyy" as a German Windows has it, whatever the machine's locale.
QString shortDateFormat();

// Date to text in the short date format.
QString dateToStr(const QDate& date);

// Reads a date leniently like the old conversion: day, month and optional year in the order of
// the short date format, separated by the format's separator ("1.2." and "1.2" take the current
// year), numbers of up to four digits, a 1-2 digit year windowed into the 50 years either side of
// the current one, blanks allowed before every number and separator and at the end.
// No date (instead of an exception) for anything else.
std::optional<QDate> strToDate(const QString& text);

// A date typed key by key in the short date format, with its dots ("15.03.2027", "1.3.2027") or
// without them ("15032027"; day and month then take two digits each). A comma counts as a dot.
// Partial while further keys can still make a date of it; Complete with the date once a
// four-digit year makes one; Impossible once no key can (a 32nd day, a 13th month, 31.04.).
struct TypedDate
{
    enum class State
    {
        Impossible,
        Partial,
        Complete
    };
    State state = State::Impossible;
    QDate date = {};
};
TypedDate readTypedDate(const QString& typed);

// The sort key of a date, "yyyyMMdd".
QString dateKey(const QDate& date);

// A 32-bit integer like the old conversion: leading blanks and a sign allowed, decimal digits
// (or "$"/"0x" hexadecimal), nothing after them, range of a 32-bit signed number.
std::optional<qint32> strToInt(const QString& text);

} // namespace platform
