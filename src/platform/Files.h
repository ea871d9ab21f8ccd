#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Paths are built with "/" only; a backslash is an ordinary file-name character on Linux.
QString joinPath(const QString& folder, const QString& name);

bool fileExists(const QString& path);      // a file (or a link to one), not a folder
bool directoryExists(const QString& path); // a folder (or a link to one)

// Creates one folder level. Throws platform::Error "E/A-Fehler <n>" with the Windows error
// number of the cause (3, 5, 112, 123, 183); a last component that isn't a plain new name gives 123.
void createDirectory(const QString& path);

// Creates an empty file when none exists; an existing file is never truncated.
// Throws platform::Error "Datei "<path>" kann nicht erstellt werden. <reason>".
void createEmptyFile(const QString& path);

// Deletes a file; true when it is gone afterwards.
bool deleteFile(const QString& path);

// Deletes a folder tree without following symbolic links: a link is removed, its target stays.
// True when nothing is left at the path afterwards.
bool removeTree(const QString& path);

// The entry of `folder` whose name equals `name` without regard to case (the exact name wins),
// as a full path; empty when there is none. For files that come from Windows.
QString findNoCase(const QString& folder, const QString& name);

// The names of the entries of a folder, in the order the file system gives them: every entry
// (files, folders, hidden ones), or only the folders (hidden ones included, broken links never).
QStringList entryNames(const QString& folder);
QStringList subfolderNames(const QString& folder);

// The last component of a path, and whether the path names an entry right inside `folder`.
QString lastPathComponent(const QString& path);
bool liesDirectlyIn(const QString& path, const QString& folder);

// True for a name that may become one path component: not empty after trimming, no "/" or "\",
// not "." or "..", none of < > : " | ? * or a control character, and no trailing blank or dot.
// Names that come from elsewhere pass it whatever device they might name on Windows: the BSI's
// module identifiers ("CON.1") and folders that are already there.
bool isPlainName(const QString& name);

// True for a plain name the program makes from what a user types (a new project, a profile, a
// note key) that is also no device name of Windows (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 and
// COM or LPT with a superscript 1-3, in any case, with or without an extension): Windows would
// open the device instead of the file or folder made under it.
bool isPlainNewName(const QString& name);

// Windows error number for an errno value: ENOENT and ENOTDIR -> 3, EEXIST -> 183,
// ENAMETOOLONG and EINVAL -> 123, ENOSPC -> 112, anything else (EACCES, EPERM, EROFS...) -> 5.
int windowsErrorNumber(int errnoValue);

} // namespace platform
