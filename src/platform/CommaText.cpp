#include "CommaText.h"

namespace platform {

namespace {

bool needsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c.unicode() <= 0x20 || c == u'"' || c == u',')
            return true;
    }
    return false;
}

bool isSkippedBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 0x20;
}

// A quoted field starting at `pos` (on the opening quote): up to the next lone quote,
// a doubled quote standing for one. Without a closing quote the rest of the text is the field.
QString extractQuoted(const QString& text, qsizetype& pos)
{
    QString field;
    ++pos;
    while (pos < text.size()) {
        if (text.at(pos) == u'"') {
            if (pos + 1 < text.size() && text.at(pos + 1) == u'"') {
                field += u'"';
                pos += 2;
                continue;
            }
            ++pos;
            return field;
        }
        field += text.at(pos);
        ++pos;
    }
    return field;
}

} // namespace

QString toCommaText(const QStringList& fields)
{
    // The old string lists wrote a lone empty field as a pair of quotes, so it reads back as one
    // field instead of none.
    if (fields.size() == 1 && fields.first().isEmpty())
        return QStringLiteral("\"\"");

    QString result;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            result += u',';
        const QString& field = fields.at(i);
        if (needsQuotes(field)) {
            QString quoted = field;
            quoted.replace(u'"', QStringLiteral("\"\""));
            result += u'"' + quoted + u'"';
        } else {
            result += field;
        }
    }
    return result;
}

QStringList fromCommaText(const QString& input)
{
    // The old lists read a zero-terminated buffer: nothing after a NUL character exists for them.
    const qsizetype nul = input.indexOf(QChar(0));
    const QString text = nul < 0 ? input : input.left(nul);
    const qsizetype len = text.size();

    QStringList fields;
    qsizetype p = 0;
    while (p < len && isSkippedBlank(text.at(p)))
        ++p;
    while (p < len) {
        if (text.at(p) == u'"') {
            fields.append(extractQuoted(text, p));
        } else {
            const qsizetype start = p;
            while (p < len && text.at(p).unicode() > 0x20 && text.at(p) != u',')
                ++p;
            fields.append(text.mid(start, p - start));
        }
        while (p < len && isSkippedBlank(text.at(p)))
            ++p;
        if (p < len && text.at(p) == u',') {
            if (p + 1 == len)
                fields.append(QString());
            do {
                ++p;
            } while (p < len && isSkippedBlank(text.at(p)));
        }
    }
    return fields;
}

QStringList splitAtCommas(const QString& text)
{
    QStringList fields;
    qsizetype p = 0;
    while (true) {
        QString field;
        if (p < text.size() && text.at(p) == u'"')
            field = extractQuoted(text, p);
        const qsizetype comma = text.indexOf(u',', p);
        const qsizetype end = comma < 0 ? text.size() : comma;
        field += QStringView(text).mid(p, end - p);
        fields.append(field);
        if (comma < 0)
            return fields;
        p = comma + 1;
    }
}

} // namespace platform
