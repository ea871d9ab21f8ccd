#include "support/Fixtures.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace fixtures {

QString path(const QString& relative)
{
    return QStringLiteral(TARVIK_TEST_DATA) + '/' + relative;
}

QString copy(const QString& relative, const QString& folder, const QString& asName)
{
    const QString ziel = folder + '/' + (asName.isEmpty() ? QFileInfo(relative).fileName() : asName);
    QFile::remove(ziel);
    EXPECT_TRUE(QFile::copy(path(relative), ziel)) << relative.toStdString();
    QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ziel;
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
}

UnreadableFiles::UnreadableFiles(const QStringList& paths)
{
    platform::failReadsForTests(paths);
}

UnreadableFiles::~UnreadableFiles()
{
    platform::failReadsForTests({});
}

} // namespace fixtures
