#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

// The file operations of the document store: listing a folder's files with their times, copying a
// document over an older copy, and stamping a copy with the time it was made.

struct FolderFile
{
    QString name;
    bool hidden = false; // a dot file, which a file list of the desktop leaves out
};

// The regular files directly in a folder (links to files included, subfolders never), in the order
// the file system gives them. Throws platform::Error "E/A-Fehler <n>" when the folder cannot be
// listed.
std::vector<FolderFile> folderFiles(const QString& folder);

// The time the file was last written, in local time; none when it is no readable file.
std::optional<QDateTime> lastWriteTime(const QString& path);
// The time the file was made, where the file system keeps it, else the time it was last written;
// none when it is no readable file.
std::optional<QDateTime> creationTime(const QString& path);
// Sets the time the file was last written; false when it cannot be set.
bool setLastWriteTime(const QString& path, const QDateTime& time);

// Copies a file over `to`: the content goes to a temporary file beside `to` first and is renamed
// over it, so a copy that fails half-way leaves the old file whole. True when the copy is in place.
bool copyFileOver(const QString& from, const QString& to);

} // namespace platform
