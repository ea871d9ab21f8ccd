#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// An INI file with the semantics of the Windows profile functions: sections and keys matched
// without regard to case; a section's keys listed in file order (a repeated key reads its first
// value); blanks around names and values ignored; a value enclosed in a matching pair of quotes
// reads without them; lines that are neither a section nor a key are kept as they are.
// The file is read once when the object is made (a missing file reads as empty) and written
// only by save(), whole and atomically, Windows-1252 with CR LF. Values are read whole.
class IniFile
{
public:
    explicit IniFile(const QString& path);

    const QString& fileName() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Key names of a section in file order, repeated names included; empty for a missing section.
    QStringList readSection(const QString& section) const;
    QStringList readSections() const;
    bool sectionExists(const QString& section) const;

    // Writes in place when the key exists, else appends the key to its section, else appends
    // the section (after a blank line when the file holds text) to the end.
    void writeString(const QString& section, const QString& key, const QString& value);
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    bool isModified() const { return m_modified; }
    // Writes the file when something changed. Throws platform::Error
    // "In <path> kann nicht geschrieben werden" and leaves the old file whole on failure.
    void save();

private:
    struct Line
    {
        QString text;    // the line as it stands in the file
        QString section; // for a section header: its name
        QString key;     // for a key line: its name
        QString value;   // for a key line: its value, trimmed, quotes kept
        enum Kind { Other, Section, Key } kind = Other;
    };

    int findSection(const QString& section) const;
    int sectionEnd(int headerLine) const;
    int findKey(int headerLine, const QString& key) const;

    QString m_path;
    std::vector<Line> m_lines;
    bool m_modified = false;
};

}
