#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace platform {

// A row of cells as one line of text: fields separated by ",". A field that holds a character
// at or below the blank, a double quote or a comma is written in double quotes with inner double
// quotes doubled; an empty field is written as nothing.
QString toCommaText(const QStringList& fields);
QString toCommaText(std::span<const QString> fields);

// Reads comma text exactly as the old string lists did in their non-strict mode: blanks and
// control characters before a field and after a comma are skipped; outside quotes a blank or a
// control character ends a field just as a comma does, so "a b" gives two fields; a quoted field
// ends at its closing quote ("" stands for one quote, a missing closing quote takes the rest of
// the text) and text right after it starts the next field, so `"a"b` gives a and b; a comma at
// the very end adds an empty field; a NUL character ends the text. An empty text gives no field.
QStringList fromCommaText(const QString& text);

// Splits a stored row at the commas outside double quotes only, so that a blank inside a field
// stays in it whether the field was quoted or not. A field that begins with a double quote runs
// to its closing quote ("" stands for one quote, a missing closing quote takes the rest of the
// text), and whatever follows that quote up to the next comma still belongs to the field. Every
// comma starts another field, so an empty text gives one empty field.
QStringList splitAtCommas(const QString& text);

} // namespace platform
