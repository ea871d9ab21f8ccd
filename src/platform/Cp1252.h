#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// Windows-1252, the code page of every data file. Decoding maps each byte to one character
// (the five bytes Windows leaves undefined become the control characters of the same number,
// as Windows does); encoding turns a character the code page cannot hold into "?".
QString decodeCp1252(const QByteArray& bytes);
QByteArray encodeCp1252(const QString& text);
// Encodes like encodeCp1252 onto the end of `bytes`, so that a file is built without a copy
// of its whole text.
void appendCp1252(QByteArray& bytes, QStringView text);

// True when every character of the text survives the round trip (no "?" substitution needed).
bool fitsCp1252(const QString& text);

} // namespace platform
