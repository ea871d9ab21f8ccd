#include "Strings.h"

#include <QCollator>
#include <QLocale>

#include <utility>

namespace platform {

QString windowsTrim(const QString& text)
{
    const QStringView trimmed = windowsTrimmed(text);
    // The whole text shares its storage instead of copying it.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringView windowsTrimmed(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString controlCharactersAsBlanks(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = u' ';
    }
    return text;
}

QStringList controlCharactersAsBlanks(QStringList texts)
{
    for (QString& text : texts)
        text = controlCharactersAsBlanks(std::move(text));
    return texts;
}

QString asciiLower(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

bool sameTextNoCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int compareTextNoCase(const QString& a, const QString& b)
{
    // Lists must sort the same on every machine, so the collation is German whatever the
    // system locale says. One collator per thread: QCollator sets itself up lazily and is
    // not safe to share while it does.
    thread_local const QCollator collator = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace platform
