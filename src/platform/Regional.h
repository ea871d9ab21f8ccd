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

// The sort key of a date, "yyyyMMdd".
QString dateKey(const QDate& date);

// A 32-bit integer like the old conversion: leading blanks and a sign allowed, decimal digits
// (or "$"/"0x" hexadecimal), nothing after them, range of a 32-bit signed number.
std::optional<qint32> strToInt(const QString& text);

} // namespace platform
