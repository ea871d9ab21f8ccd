#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A row of cells as one line of text: fields separated by ",". A field that holds a character
// at or below the blank, a double quote or a comma is written in double quotes with inner double
// quotes doubled; an empty field is written as nothing.
QString toCommaText(const QStringList& fields);

// Reads comma text with the lenient rules of the old string lists: outside quotes a blank or a
// control character ends a field as a comma does (blanks after it are skipped), a quoted field
// may be followed by more text up to the next separator, and a trailing comma adds an empty field.
// An empty text gives no field at all.
QStringList fromCommaText(const QString& text);

}
