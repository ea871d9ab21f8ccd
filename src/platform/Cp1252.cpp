#include "Cp1252.h"

#include <array>

namespace platform {

namespace {

// The bytes 0x80-0x9F; every other byte is the Latin-1 character of the same number.
// The five bytes Windows leaves undefined keep their own number as a control character.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeByteTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<char16_t>(b);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = highControlRange[i];
    return table;
}

constexpr std::array<char16_t, 256> byteToChar = makeByteTable();

// The byte for a character, or -1 when the code page has none.
int charToByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (highControlRange[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Walks the text by code point, so a surrogate pair counts as one character;
// a lone surrogate is a character of its own that no code page holds.
template <typename Visit> void forEachCodePoint(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            visit(char32_t(c.unicode()));
        }
    }
}

} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(byteToChar[static_cast<unsigned char>(b)]);
    return text;
}

QByteArray encodeCp1252(const QString& text)
{
    QByteArray bytes;
    appendCp1252(bytes, text);
    return bytes;
}

void appendCp1252(QByteArray& bytes, QStringView text)
{
    // Every character gives at most one byte, so the bytes are written in place and the
    // surplus a surrogate pair leaves is cut off at the end.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    forEachCodePoint(text, [&out](char32_t c) {
        const int b = c < 0x80 ? int(c) : charToByte(c);
        *out++ = b < 0 ? '?' : static_cast<char>(b);
    });
    bytes.truncate(out - bytes.constData());
}

bool fitsCp1252(const QString& text)
{
    bool fits = true;
    forEachCodePoint(text, [&fits](char32_t c) {
        if (charToByte(c) < 0)
            fits = false;
    });
    return fits;
}

} // namespace platform
