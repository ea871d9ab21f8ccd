#include "IniFile.h"

#include "Cp1252.h"
#include "Error.h"
#include "Strings.h"
#include "TextFile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

// The form in which names are compared. Section and key names are nearly always plain ASCII,
// which folds by lowering A-Z; only other names need the full Unicode folding.
QString folded(QStringView name)
{
    QString result(name.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return name.toString().toCaseFolded();
        *out++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    }
    return result;
}

// Missing as the profile functions see it: no entry at the path, or a folder on the way that
// is none. A link that leads nowhere is missing too.
bool pathExists(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return true;
    return errno != ENOENT && errno != ENOTDIR;
}

// Names a key in a message on one line and whole, whatever it holds.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.replace(QChar(0), u' ');
    return text;
}

// What a text holds that must never go into a line of the file, in the words of the message, or
// nothing. A line break would split the line; a NUL cuts it for every reader that stops there, as
// the old lists do, so that a plan row would lose its cells after it.
QString refusedCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            return QStringLiteral("einen Zeilenumbruch");
        if (c.isNull())
            return QStringLiteral("ein Nullzeichen");
    }
    return {};
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path)
{
    m_sections.emplace_back();
    if (!pathExists(path))
        return;
    // The bytes go before the lines are made: a large file is held as text once, not twice.
    const QString text = decodeCp1252(readFileBytes(path));
    parse(text);
}

void IniFile::parse(QStringView fileText)
{
    forEachTextLine(fileText, [this](QStringView text) {
        const QStringView trimmed = windowsTrimmed(text);
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            Section section;
            section.hasHeader = true;
            section.name = windowsTrimmed(trimmed.mid(1, close < 0 ? -1 : close - 1)).toString();
            section.headerText = text.toString();
            m_sections.push_back(std::move(section));
            return;
        }
        Line line;
        line.text = text.toString();
        if (m_sections.back().hasHeader && !trimmed.isEmpty()) {
            // A line without "=" still names a key; it is listed and reads as empty.
            const qsizetype equals = text.indexOf(u'=');
            const QStringView key = equals < 0 ? trimmed : windowsTrimmed(text.left(equals));
            const QStringView value = equals < 0 ? QStringView() : windowsTrimmed(text.mid(equals + 1));
            line.isKey = true;
            line.keyFrom = key.data() - text.data();
            line.keySize = key.size();
            line.valueFrom = equals < 0 ? 0 : value.data() - text.data();
            line.valueSize = value.size();
        }
        m_sections.back().lines.push_back(std::move(line));
    });
    indexSections();
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    const auto found = m_sectionIndex.constFind(folded(name));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[std::size_t(*found)];
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

int IniFile::findKey(const Section& section, QStringView key)
{
    return findFoldedKey(section, folded(key));
}

int IniFile::findFoldedKey(const Section& section, const QString& foldedKey)
{
    if (!section.indexed) {
        // Walking backwards lets the first occurrence of a repeated key win.
        section.index.clear();
        for (int i = int(section.lines.size()) - 1; i >= 0; --i) {
            if (section.lines[i].isKey)
                section.index.insert(folded(section.lines[i].key()), i);
        }
        section.indexed = true;
    }
    return section.index.value(foldedKey, -1);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Section* s = findSection(section);
    const int line = s ? findKey(*s, key) : -1;
    return line < 0 ? defaultValue : s->lines[line].value();
}

QStringList IniFile::readSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            if (line.isKey)
                keys.append(line.key().toString());
        }
    }
    return keys;
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    QStringList values;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            if (line.isKey)
                values.append(s->lines[findKey(*s, line.key())].value());
        }
    }
    return values;
}

QStringList IniFile::readSections() const
{
    // A repeated section is out of reach behind the first one, so it is listed once.
    QStringList sections;
    for (const Section& section : m_sections) {
        if (section.hasHeader && findSection(section.name) == &section)
            sections.append(section.name);
    }
    return sections;
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    for (const QString* text : {&section, &key, &value}) {
        const QString refused = refusedCharacter(*text);
        if (!refused.isEmpty()) {
            throw Error(QStringLiteral("Der Eintrag %1 im Abschnitt %2 von %3 enthält %4 und wird nicht "
                                       "geschrieben.")
                            .arg(oneLine(key), oneLine(section), m_path, refused));
        }
    }
    Section* s = findSection(section);
    if (!s) {
        // One empty line sets the new section apart, as the profile functions write it.
        const Section& last = m_sections.back();
        const QString lastText = !last.lines.empty() ? last.lines.back().text : last.headerText;
        if (!windowsTrimmed(lastText).isEmpty())
            m_sections.back().lines.push_back(Line{});
        Section neu;
        neu.hasHeader = true;
        neu.name = section;
        neu.headerText = u'[' + section + u']';
        m_sectionIndex.insert(folded(section), int(m_sections.size()));
        m_sections.push_back(std::move(neu));
        s = &m_sections.back();
    }

    // The value is trimmed as a read of the file would trim it; the name stays as given.
    const QStringView valueText(value);
    const QStringView trimmedValue = windowsTrimmed(valueText);
    const auto keyLineOf = [&](const QString& name) {
        Line line;
        line.isKey = true;
        line.text = name + u'=' + value;
        line.keySize = name.size();
        line.valueFrom = name.size() + 1 + (trimmedValue.data() - valueText.data());
        line.valueSize = trimmedValue.size();
        return line;
    };

    const QString foldedKey = folded(key);
    const int existing = findFoldedKey(*s, foldedKey);
    if (existing >= 0) {
        Line& line = s->lines[existing];
        Line rewritten = keyLineOf(line.key().toString());
        if (line.text != rewritten.text) {
            line = std::move(rewritten);
            m_modified = true;
        }
        return;
    }

    // Right after the section's last key, so blank lines before the next section stay there.
    int insertAt = int(s->lines.size());
    while (insertAt > 0 && !s->lines[insertAt - 1].isKey)
        --insertAt;
    if (insertAt == int(s->lines.size())) {
        s->lines.push_back(keyLineOf(key));
        if (s->indexed)
            s->index.insert(foldedKey, insertAt);
    } else {
        s->lines.insert(s->lines.begin() + insertAt, keyLineOf(key));
        s->indexed = false;
    }
    m_modified = true;
}

void IniFile::eraseSection(const QString& section)
{
    if (!findSection(section))
        return;
    const QString name = folded(section);
    const auto gone = std::remove_if(m_sections.begin(), m_sections.end(), [&name](const Section& s) {
        return s.hasHeader && folded(s.name) == name;
    });
    m_sections.erase(gone, m_sections.end());
    indexSections();
    m_modified = true;
}

void IniFile::indexSections()
{
    m_sectionIndex.clear();
    // Walking backwards lets the first of a repeated section win.
    for (int i = int(m_sections.size()) - 1; i >= 0; --i) {
        if (m_sections[std::size_t(i)].hasHeader)
            m_sectionIndex.insert(folded(m_sections[std::size_t(i)].name), i);
    }
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    const auto gone = std::remove_if(s->lines.begin(), s->lines.end(), [&](const Line& line) {
        return line.isKey && QStringView(key).compare(line.key(), Qt::CaseInsensitive) == 0;
    });
    if (gone == s->lines.end())
        return;
    s->lines.erase(gone, s->lines.end());
    s->indexed = false;
    m_modified = true;
}

void IniFile::clear()
{
    m_sections.clear();
    m_sections.emplace_back();
    m_sectionIndex.clear();
    m_modified = true;
}

void IniFile::save()
{
    if (!m_modified)
        return;
    qsizetype length = 0;
    for (const Section& section : m_sections) {
        length += section.headerText.size() + 2;
        for (const Line& line : section.lines)
            length += line.text.size() + 2;
    }
    QByteArray bytes;
    bytes.reserve(length);
    const auto append = [&bytes](const QString& line) {
        appendCp1252(bytes, line);
        bytes += "\r\n";
    };
    for (const Section& section : m_sections) {
        if (section.hasHeader)
            append(section.headerText);
        for (const Line& line : section.lines)
            append(line.text);
    }
    if (!writeFileAtomic(m_path, bytes).isEmpty())
        throw Error(QStringLiteral("In %1 kann nicht geschrieben werden").arg(m_path));
    m_modified = false;
}

} // namespace platform
