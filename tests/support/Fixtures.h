#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// Small helpers for tests that work on files: fixtures are copied before a test writes.
namespace fixtures {

// The path of a fixture file under tests/data.
QString path(const QString& relative);

// Copies the fixture to `folder` (under its own name, or `asName`) and returns the copy's path.
QString copy(const QString& relative, const QString& folder, const QString& asName = {});

QByteArray bytes(const QString& path);
void write(const QString& path, const QByteArray& bytes);

// While it lives, reads of these files fail as reads of a file that is there but cannot be read;
// their folders stay writable. Tests run as root, where taking the read permission stops nothing.
class UnreadableFiles
{
public:
    explicit UnreadableFiles(const QStringList& paths);
    ~UnreadableFiles();
    UnreadableFiles(const UnreadableFiles&) = delete;
    UnreadableFiles& operator=(const UnreadableFiles&) = delete;
};

} // namespace fixtures
