#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform {

// Reads a text file as lines: a UTF-8 or UTF-16 byte-order mark is honoured, UTF-16 without a
// mark is recognised by its zero bytes, otherwise the bytes are Windows-1252; lines end at CR LF,
// LF or CR; a final line break adds no empty line.
// Throws platform::Error "Datei <path> kann nicht geöffnet werden. <reason>".
QStringList readTextFile(const QString& path);

// Decodes a text file's bytes as readTextFile does: as decodeUnicode() finds them, else Windows-1252.
QString decodeText(const QByteArray& bytes);

// The text of bytes that show their encoding themselves: by a byte-order mark (UTF-8, UTF-16 LE
// or BE), or as UTF-16 without a mark, which many Windows tools write. Such a file is byte
// pairs, and the characters of Western text put a zero into one byte of most pairs: more than
// half of them hold a zero in the same place, fewer in the other. A stray NUL in Windows-1252
// text never comes near that. A last odd byte is no character and is dropped. Nothing when the
// bytes show no encoding.
std::optional<QString> decodeUnicode(const QByteArray& bytes);

// Reads a file the program wrote itself as lines: Windows-1252 through and through, so text that
// happens to begin like a byte-order mark ("ï»¿", "ÿþ", "þÿ") reads back as it was written.
// Lines end as in readTextFile. Throws like readTextFile.
QStringList readCp1252TextFile(const QString& path);

// Splits decoded text into lines at CR LF, LF or a lone CR; a final line break adds no empty line.
QStringList splitTextLines(const QString& text);

// Hands each line of splitTextLines() to `visit` as a view into the text, so that a reader that
// keeps only part of each line copies nothing else.
template <typename Visit> void forEachTextLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        visit(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        visit(text.mid(start));
}

// Writes the lines Windows-1252 with CR LF after every line, replacing the file whole and atomically.
// Throws platform::Error "Datei "<path>" kann nicht erstellt werden. <reason>".
void writeTextFile(const QString& path, const QStringList& lines);

// The raw bytes of a file. Throws like readTextFile.
QByteArray readFileBytes(const QString& path);

// For tests: reads of these paths fail as reads of a file that is there but cannot be read
// (an input/output error), while the folder stays writable; an empty list ends that.
void failReadsForTests(const QStringList& paths);
// Whether reads of the path fail for a test; for readers that stream a file instead of reading it whole.
bool readFailsForTests(const QString& path);

// Writes bytes to a temporary file in the same folder and renames it over the target, so a
// failure leaves the old file untouched. Returns an empty text on success, else the reason.
QString writeFileAtomic(const QString& path, const QByteArray& bytes);

} // namespace platform
