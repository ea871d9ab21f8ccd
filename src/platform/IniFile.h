#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace platform {

// An INI file with the semantics of the Windows profile functions: sections and keys matched
// without regard to case; a section's keys listed in file order (a repeated key reads its first
// value); blanks around names and values ignored; values are taken as stored, quotes included;
// lines that are neither a section nor a key are kept as they are.
// The file is read once when the object is made and written only by save(), whole and
// atomically, Windows-1252 with CR LF. Values are read whole.
// A missing file reads as empty, as the profile functions do; a file that is there but cannot
// be read (a folder in its place, a refused open, a read error) throws platform::Error
// "Datei <path> kann nicht geöffnet werden. <reason>". Every save constructs its IniFile first,
// so nothing is ever saved over a file that could not be read.
class IniFile
{
public:
    explicit IniFile(const QString& path);

    const QString& fileName() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Key names of a section in file order, repeated names included; empty for a missing section.
    QStringList readSection(const QString& section) const;
    // The value of each key of readSection(), as readString() gives it (a repeated key reads
    // its first value each time).
    QStringList readSectionValues(const QString& section) const;
    QStringList readSections() const;
    bool sectionExists(const QString& section) const;

    // Writes in place when the key exists, else appends the key to its section, else appends
    // the section (after a blank line when the file holds text) to the end. A section, key or
    // value holding CR or LF would break the file's lines, and one holding NUL would be cut
    // short where it is read: it throws platform::Error naming the key and the file, and
    // nothing is written.
    void writeString(const QString& section, const QString& key, const QString& value);
    // Erases every section of the name, a repeated one included, so that a save never brings
    // back rows that were hidden behind the first.
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);
    // Forgets everything the file held: the next save replaces it with only what is written
    // afterwards, as deleting the file and writing it anew would, but atomically.
    void clear();

    bool isModified() const { return m_modified; }
    // Writes the file when something changed. Throws platform::Error
    // "In <path> kann nicht geschrieben werden" and leaves the old file whole on failure.
    void save();

private:
    struct Line
    {
        QString text; // the line as it stands in the file
        // For a key line: where its name and its value (both trimmed, quotes kept) stand in the
        // text, so that a file of thousands of rows keeps one text per line and no copies.
        qsizetype keyFrom = 0;
        qsizetype keySize = 0;
        qsizetype valueFrom = 0;
        qsizetype valueSize = 0;
        bool isKey = false;

        QStringView key() const { return QStringView(text).mid(keyFrom, keySize); }
        QString value() const { return text.mid(valueFrom, valueSize); }
    };
    // The lines from one section header up to the next; the first holds the lines before any
    // header, which no key reaches.
    struct Section
    {
        bool hasHeader = false;
        QString name;
        QString headerText;
        std::vector<Line> lines;
        // Case-folded key -> line of its first occurrence, built on demand, so that reading
        // and writing a plan of thousands of rows stays linear.
        mutable QHash<QString, int> index;
        mutable bool indexed = false;
    };

    void parse(QStringView text);
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    static int findKey(const Section& section, QStringView key);
    static int findFoldedKey(const Section& section, const QString& foldedKey);
    void indexSections();

    QString m_path;
    std::vector<Section> m_sections;
    // Case-folded section name -> position of its first section in m_sections, so that writing
    // thousands of keys into a file of thousands of sections stays linear.
    QHash<QString, int> m_sectionIndex;
    bool m_modified = false;
};

} // namespace platform
