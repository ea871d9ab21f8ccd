#include "IniFile.h"

#include "Cp1252.h"
#include "Error.h"
#include "Strings.h"
#include "TextFile.h"

#include <QFile>

namespace platform {

namespace {

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path)
{
    m_sections.emplace_back();
    // The profile functions treat a file they cannot read as an empty one; so do we.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList texts = splitTextLines(decodeCp1252(file.readAll()));

    for (const QString& text : texts) {
        const QString trimmed = windowsTrim(text);
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            Section section;
            section.hasHeader = true;
            section.name = windowsTrim(trimmed.mid(1, close < 0 ? -1 : close - 1));
            section.headerText = text;
            m_sections.push_back(std::move(section));
            continue;
        }
        Line line;
        line.text = text;
        if (m_sections.back().hasHeader && !trimmed.isEmpty()) {
            // A line without "=" still names a key; it is listed and reads as empty.
            const qsizetype equals = text.indexOf(u'=');
            line.isKey = true;
            line.key = equals < 0 ? trimmed : windowsTrim(text.left(equals));
            line.value = equals < 0 ? QString() : windowsTrim(text.mid(equals + 1));
        }
        m_sections.back().lines.push_back(std::move(line));
    }
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& section : m_sections) {
        if (section.hasHeader && sameTextNoCase(section.name, name))
            return &section;
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

int IniFile::findKey(const Section& section, const QString& key)
{
    if (!section.indexed) {
        // Walking backwards lets the first occurrence of a repeated key win.
        section.index.clear();
        for (int i = int(section.lines.size()) - 1; i >= 0; --i) {
            if (section.lines[i].isKey)
                section.index.insert(folded(section.lines[i].key), i);
        }
        section.indexed = true;
    }
    return section.index.value(folded(key), -1);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Section* s = findSection(section);
    const int line = s ? findKey(*s, key) : -1;
    return line < 0 ? defaultValue : s->lines[line].value;
}

QStringList IniFile::readSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            if (line.isKey)
                keys.append(line.key);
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
                values.append(s->lines[findKey(*s, line.key)].value);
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
    Line keyLine;
    keyLine.isKey = true;
    keyLine.value = windowsTrim(value);

    Section* s = findSection(section);
    if (!s) {
        // One empty line sets the new section apart, as the profile functions write it.
        const Section& last = m_sections.back();
        const QString lastText = !last.lines.empty() ? last.lines.back().text : last.headerText;
        if (!windowsTrim(lastText).isEmpty())
            m_sections.back().lines.push_back(Line{});
        Section neu;
        neu.hasHeader = true;
        neu.name = section;
        neu.headerText = u'[' + section + u']';
        m_sections.push_back(std::move(neu));
        s = &m_sections.back();
    }

    const int existing = findKey(*s, key);
    if (existing >= 0) {
        Line& line = s->lines[existing];
        const QString text = line.key + u'=' + value;
        if (line.text != text) {
            line.text = text;
            line.value = keyLine.value;
            m_modified = true;
        }
        return;
    }

    // Right after the section's last key, so blank lines before the next section stay there.
    int insertAt = int(s->lines.size());
    while (insertAt > 0 && !s->lines[insertAt - 1].isKey)
        --insertAt;
    keyLine.key = key;
    keyLine.text = key + u'=' + value;
    if (insertAt == int(s->lines.size())) {
        s->lines.push_back(std::move(keyLine));
        if (s->indexed)
            s->index.insert(folded(key), insertAt);
    } else {
        s->lines.insert(s->lines.begin() + insertAt, std::move(keyLine));
        s->indexed = false;
    }
    m_modified = true;
}

void IniFile::eraseSection(const QString& section)
{
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        if (it->hasHeader && sameTextNoCase(it->name, section)) {
            m_sections.erase(it);
            m_modified = true;
            return;
        }
    }
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    const auto gone = std::remove_if(s->lines.begin(), s->lines.end(), [&](const Line& line) {
        return line.isKey && sameTextNoCase(line.key, key);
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
    m_modified = true;
}

void IniFile::save()
{
    if (!m_modified)
        return;
    QString text;
    const auto append = [&text](const QString& line) {
        text += line;
        text += QStringLiteral("\r\n");
    };
    for (const Section& section : m_sections) {
        if (section.hasHeader)
            append(section.headerText);
        for (const Line& line : section.lines)
            append(line.text);
    }
    if (!writeFileAtomic(m_path, encodeCp1252(text)).isEmpty())
        throw Error(QStringLiteral("In %1 kann nicht geschrieben werden").arg(m_path));
    m_modified = false;
}

} // namespace platform
