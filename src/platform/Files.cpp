#include "Files.h"

#include "Error.h"
#include "Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool pathEntryExists(const QByteArray& path)
{
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) == 0;
}

QString lastComponent(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

// Works on the encoded path with lstat, so no symbolic link is ever followed.
bool removeTreeBytes(const QByteArray& path)
{
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return ::unlink(path.constData()) == 0;

    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return false;
    bool ok = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        ok = removeTreeBytes(path + '/' + entry->d_name) && ok;
    }
    ::closedir(dir);
    return ::rmdir(path.constData()) == 0 && ok;
}

// CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices on Windows, in any letter case and
// whatever extension follows: "con.txt" opens the console there, never a file. Windows drops
// blanks before the extension and counts the superscripts 1-3 as digits here, so must we.
bool isDeviceName(const QString& name)
{
    QString stem = name.left(name.indexOf(u'.')).toUpper();
    while (stem.endsWith(u' '))
        stem.chop(1);
    if (stem == u"CON" || stem == u"PRN" || stem == u"AUX" || stem == u"NUL")
        return true;
    if (stem.size() != 4 || !(stem.startsWith(u"COM") || stem.startsWith(u"LPT")))
        return false;
    const QChar digit = stem.at(3);
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

} // namespace

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    qsizetype folderEnd = folder.size();
    while (folderEnd > 0 && folder.at(folderEnd - 1) == u'/')
        --folderEnd;
    qsizetype nameStart = 0;
    while (nameStart < name.size() && name.at(nameStart) == u'/')
        ++nameStart;
    return folder.left(folderEnd) + u'/' + name.mid(nameStart);
}

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool directoryExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void createDirectory(const QString& path)
{
    // Windows refuses names it cannot hold with "invalid name"; a folder made here must open there.
    if (!isPlainNewName(lastComponent(path)))
        throw Error(QStringLiteral("E/A-Fehler %1").arg(123));
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        throw Error(QStringLiteral("E/A-Fehler %1").arg(windowsErrorNumber(errno)));
}

void createEmptyFile(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    int cause = errno;
    if (cause == EEXIST) {
        if (fileExists(path))
            return;
        if (directoryExists(path))
            cause = EISDIR;
    }
    throw Error(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                    .arg(path, QString::fromLocal8Bit(std::strerror(cause))));
}

bool deleteFile(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    ::unlink(encoded.constData());
    return !pathEntryExists(encoded);
}

bool removeTree(const QString& path)
{
    if (path.isEmpty())
        return false;
    return removeTreeBytes(QFile::encodeName(path));
}

QString findNoCase(const QString& folder, const QString& name)
{
    if (name.isEmpty() || !directoryExists(folder))
        return {};
    const QString exact = joinPath(folder, name);
    if (pathEntryExists(QFile::encodeName(exact)))
        return exact;
    // Sorted, so the same entry wins on every file system whatever order it lists in.
    QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        if (sameTextNoCase(entry, name))
            return joinPath(folder, entry);
    }
    return {};
}

bool isPlainName(const QString& name)
{
    if (windowsTrim(name).isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return false;
        switch (c.unicode()) {
        case u'/':
        case u'\\':
        case u'<':
        case u'>':
        case u':':
        case u'"':
        case u'|':
        case u'?':
        case u'*':
            return false;
        default:
            break;
        }
    }
    return !name.endsWith(u' ') && !name.endsWith(u'.');
}

bool isPlainNewName(const QString& name)
{
    return isPlainName(name) && !isDeviceName(name);
}

int windowsErrorNumber(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
        return 3;
    case EEXIST:
        return 183;
    case ENAMETOOLONG:
    case EINVAL:
        return 123;
    case ENOSPC:
        return 112;
    default:
        return 5;
    }
}

QStringList entryNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Unsorted);
}

QStringList subfolderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
}

QString lastPathComponent(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool liesDirectlyIn(const QString& path, const QString& folder)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath()) ==
           QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace platform
