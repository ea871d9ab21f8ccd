#include "TextFile.h"

#include "Cp1252.h"
#include "Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString osReason(int errnoValue)
{
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

// Paths kept as cleaned absolute paths, so that one file spelt two ways is one entry.
QString comparablePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QSet<QString>& unreadablePaths()
{
    static QSet<QString> paths;
    return paths;
}

// Judged on the whole pairs: one stray byte at the end (a file cut short, a tool's stray line
// end) must not hide the pattern of all the others.
std::optional<QStringDecoder::Encoding> utf16WithoutMark(const QByteArray& bytes)
{
    const qsizetype pairs = bytes.size() / 2;
    if (pairs == 0)
        return std::nullopt;
    qsizetype zeroFirst = 0;
    qsizetype zeroSecond = 0;
    for (qsizetype i = 0; i < 2 * pairs; i += 2) {
        zeroFirst += bytes.at(i) == '\0';
        zeroSecond += bytes.at(i + 1) == '\0';
    }
    if (2 * zeroSecond > pairs && zeroFirst < zeroSecond)
        return QStringDecoder::Utf16LE;
    if (2 * zeroFirst > pairs && zeroSecond < zeroFirst)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

} // namespace

std::optional<QString> decodeUnicode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (const std::optional<QStringDecoder::Encoding> utf16 = utf16WithoutMark(bytes))
        return QStringDecoder(*utf16).decode(bytes.first(bytes.size() - bytes.size() % 2));
    return std::nullopt;
}

QString decodeText(const QByteArray& bytes)
{
    std::optional<QString> text = decodeUnicode(bytes);
    return text ? *std::move(text) : decodeCp1252(bytes);
}

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    forEachTextLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QByteArray readFileBytes(const QString& path)
{
    const auto fail = [&path](const QString& reason) {
        return Error(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(path, reason));
    };
    if (QFileInfo(path).isDir())
        throw fail(osReason(EISDIR));
    if (!unreadablePaths().isEmpty() && unreadablePaths().contains(comparablePath(path)))
        throw fail(osReason(EIO));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fail(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    return bytes;
}

void failReadsForTests(const QStringList& paths)
{
    unreadablePaths().clear();
    for (const QString& path : paths)
        unreadablePaths().insert(comparablePath(path));
}

bool readFailsForTests(const QString& path)
{
    return !unreadablePaths().isEmpty() && unreadablePaths().contains(comparablePath(path));
}

QStringList readTextFile(const QString& path)
{
    return splitTextLines(decodeText(readFileBytes(path)));
}

QStringList readCp1252TextFile(const QString& path)
{
    return splitTextLines(decodeCp1252(readFileBytes(path)));
}

void writeTextFile(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeCp1252(line);
        bytes += "\r\n";
    }
    const QString reason = writeFileAtomic(path, bytes);
    if (!reason.isEmpty())
        throw Error(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2").arg(path, reason));
}

QString writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    // The checks come first because the program runs as root in places, and root may replace
    // anything; Windows refuses a read-only file even to an administrator, and so do we.
    const QFileInfo info(path);
    if (info.isDir())
        return osReason(EISDIR);
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & 0222) == 0)
        return osReason(EACCES);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isDir())
        return osReason(ENOENT);
    if (::access(folder.constData(), W_OK) != 0)
        return osReason(errno);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace platform
