#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QMimeType;

namespace platform {

// The freedesktop side of the shell calls: which files the desktop may open, and which program
// the desktop would open a file with. Qt Core and the xdg-mime tool only, no windows.

// True only for an existing file that the desktop may open without running a program: neither
// its extension nor its content (an executable, a script, a launcher) may make it one.
bool mayOpenThroughDesktop(const QString& path);

// Types that a desktop hands to an interpreter, a loader or an installer instead of a viewer,
// together with every type that derives from one of them.
bool isRunnableType(const QMimeType& mime);

// The program the desktop's default application for the file's type runs, as an absolute path;
// empty when there is no such file, no default application or no program to be found.
QString associatedProgram(const QString& filePath);

// The value of the Exec key in the [Desktop Entry] group of a desktop file's content; the
// action groups have Exec keys of their own that start something else.
QString desktopExecLine(const QByteArray& desktopFileContent);

// The program of an Exec line: its first word, which may be quoted with \" and \\ inside;
// empty for a quote that never ends.
QString execProgram(const QString& execLine);

// The desktop file of an id below the given applications folders, first as the plain file name
// in any of them, then as a path in a subfolder ("kde/foo.desktop" has the id "kde-foo.desktop").
QString findDesktopFile(const QString& desktopId, const QStringList& applicationFolders);

// The applications folders of the user and of the system, the user's first.
QStringList applicationFolders();

// An absolute path to an executable file, or a bare name found on PATH, as an absolute path;
// a relative path with a folder in it is never taken, nor anything that is not executable.
QString resolveProgram(const QString& program);

// The id of the desktop's default application for a MIME type, as xdg-mime tells it; empty
// without xdg-mime, without an answer within a few seconds or with an answer that is no id.
QString defaultDesktopId(const QString& mimeName);

} // namespace platform
