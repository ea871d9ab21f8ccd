#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// Small helpers for tests that work on files: fixtures are copied before a test writes.
namespace fixtures {

// The path of a fixture file under tests/data.
QString path(const QString& relative);

// Copies the fixture to `folder` (under its own name, or `asName`) and returns the copy's path.
QString copy(const QString& relative, const QString& folder, const QString& asName = {});

QByteArray bytes(const QString& path);
void write(const QString& path, const QByteArray& bytes);

} // namespace fixtures
