#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Reads a text file as lines: a UTF-8 or UTF-16 byte-order mark is honoured, otherwise the bytes
// are Windows-1252; lines end at CR LF, LF or CR; a final line break adds no empty line.
// Throws platform::Error "Datei <path> kann nicht geöffnet werden. <reason>".
QStringList readTextFile(const QString& path);

// Splits decoded text into lines at CR LF, LF or a lone CR; a final line break adds no empty line.
QStringList splitTextLines(const QString& text);

// Writes the lines Windows-1252 with CR LF after every line, replacing the file whole and atomically.
// Throws platform::Error "Datei "<path>" kann nicht erstellt werden. <reason>".
void writeTextFile(const QString& path, const QStringList& lines);

// The raw bytes of a file. Throws like readTextFile.
QByteArray readFileBytes(const QString& path);

// Writes bytes to a temporary file in the same folder and renames it over the target, so a
// failure leaves the old file untouched. Returns an empty text on success, else the reason.
QString writeFileAtomic(const QString& path, const QByteArray& bytes);

} // namespace platform
