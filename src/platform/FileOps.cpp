#include "FileOps.h"

#include "Error.h"
#include "Files.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace platform {

std::vector<FolderFile> folderFiles(const QString& folder)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isReadable())
        throw Error(QStringLiteral("E/A-Fehler %1").arg(QFileInfo::exists(folder) ? 5 : 3));
    std::vector<FolderFile> files;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile())
            continue;
        files.push_back({entry.fileName(), entry.fileName().startsWith(u'.')});
    }
    return files;
}

std::optional<QDateTime> lastWriteTime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QDateTime time = info.lastModified();
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDateTime> creationTime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const QDateTime birth = info.birthTime();
    if (birth.isValid())
        return birth;
    return lastWriteTime(path);
}

bool setLastWriteTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

bool copyFileOver(const QString& from, const QString& to)
{
    QFile source(from);
    if (!QFileInfo(from).isFile() || readFailsForTests(from) || !source.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo target(to);
    QTemporaryFile temporary(joinPath(target.absolutePath(), QStringLiteral(".kopie-XXXXXX")));
    if (!temporary.open())
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (temporary.write(buffer, read) != read)
            return false;
    }
    if (!temporary.flush())
        return false;
    temporary.close();
    // A copy the user can read and write, as the shell's copy gives, whatever the temporary file had.
    temporary.setPermissions(source.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString temporaryPath = temporary.fileName();
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}

} // namespace platform
