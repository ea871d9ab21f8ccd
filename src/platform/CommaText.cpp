#include "CommaText.h"

#include <algorithm>

namespace platform {

namespace {

bool needsQuotes(QStringView field)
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
QString extractQuoted(QStringView text, qsizetype& pos)
{
    ++pos;
    // Most fields hold no doubled quote: they are copied in one piece.
    const qsizetype close = text.indexOf(u'"', pos);
    if (close >= 0 && (close + 1 == text.size() || text.at(close + 1) != u'"')) {
        QString field = text.mid(pos, close - pos).toString();
        pos = close + 1;
        return field;
    }
    QString field;
    while (true) {
        const qsizetype quote = text.indexOf(u'"', pos);
        if (quote < 0) {
            field += text.mid(pos);
            pos = text.size();
            return field;
        }
        field += text.mid(pos, quote - pos);
        pos = quote + 1;
        if (pos < text.size() && text.at(pos) == u'"') {
            field += u'"';
            ++pos;
            continue;
        }
        return field;
    }
}

} // namespace

QString toCommaText(const QStringList& fields)
{
    return toCommaText(std::span<const QString>(fields.constData(), std::size_t(fields.size())));
}

QString toCommaText(std::span<const QString> fields)
{
    // The old string lists wrote a lone empty field as a pair of quotes, so it reads back as one
    // field instead of none.
    if (fields.size() == 1 && fields.front().isEmpty())
        return QStringLiteral("\"\"");

    // Measured first and written in place: a plan save writes thousands of rows.
    qsizetype length = fields.empty() ? 0 : qsizetype(fields.size()) - 1;
    for (const QString& field : fields)
        length += needsQuotes(field) ? field.size() + 2 + field.count(u'"') : field.size();
    QString result(length, Qt::Uninitialized);
    QChar* out = result.data();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *out++ = u',';
        const QString& field = fields[i];
        if (!needsQuotes(field)) {
            out = std::copy(field.cbegin(), field.cend(), out);
            continue;
        }
        *out++ = u'"';
        for (const QChar c : field) {
            if (c == u'"')
                *out++ = u'"';
            *out++ = c;
        }
        *out++ = u'"';
    }
    return result;
}

QStringList fromCommaText(const QString& input)
{
    // The old lists read a zero-terminated buffer: nothing after a NUL character exists for them.
    const qsizetype nul = input.indexOf(QChar(0));
    const QStringView text = nul < 0 ? QStringView(input) : QStringView(input).left(nul);
    const qsizetype len = text.size();

    QStringList fields;
    // A stored row is a dozen fields or so; one allocation instead of a growing list.
    fields.reserve(16);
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
            fields.append(text.mid(start, p - start).toString());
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
