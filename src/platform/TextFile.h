#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Reads a text file as lines: a UTF-8 or UTF-16 byte-order mark is honoured, otherwise the bytes
// are Windows-1252; lines end at CR LF, LF or CR; a final line break adds no empty line.
// Throws platform::Error "Datei <path> kann nicht geöffnet werden. <reason>".
QStringList readTextFile(const QString& path);

// Reads a file the program wrote itself as lines: Windows-1252 through and through, so text that
// happens to begin like a byte-order mark ("ï»¿", "ÿþ", "þÿ") reads back as it was written.
// Lines end as in readTextFile. Throws like readTextFile.
QStringList readCp1252TextFile(const QString& path);

// Splits decoded text into lines at CR LF, LF or a lone CR; a final line break adds no empty line.
QStringList splitTextLines(const QString& text);

// Writes the lines Windows-1252 with CR LF after every line, replacing the file whole and atomically.
// Throws platform::Error "Datei "<path>" kann nicht erstellt werden. <reason>".
void writeTextFile(const QString& path, const QStringList& lines);

// The raw bytes of a file. Throws like readTextFile.
QByteArray readFileBytes(const QString& path);

// For tests: reads of these paths fail as reads of a file that is there but cannot be read
// (an input/output error), while the folder stays writable; an empty list ends that.
void failReadsForTests(const QStringList& paths);

// Writes bytes to a temporary file in the same folder and renames it over the target, so a
// failure leaves the old file untouched. Returns an empty text on success, else the reason.
QString writeFileAtomic(const QString& path, const QByteArray& bytes);

} // namespace platform
