#include "platform/Desktop.h"
#include "support/Fixtures.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    fixtures::write(path, content);
    if (executable) {
        QFile file(path);
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
}

} // namespace

TEST(DesktopOpen, OnlyFilesThatRunNoProgramMayBeOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile::copy(QStringLiteral("/bin/true"), dir.filePath(QStringLiteral("bild.jpg")));
    QFile::copy(QStringLiteral("/bin/true"), dir.filePath(QStringLiteral("programm")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.pdf")));
    struct Case
    {
        const char* name;
        QByteArray content;
        bool mayOpen;
    };
    const Case cases[] = {
        {"bericht.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", true},
        {"BERICHT.PDF", "%PDF-1.4\n", true},
        {"notiz.txt", "Hallo\r\n", true},
        {"daten.csv", "a;b\r\n1;2\r\n", true},
        {"liesmich", "Nur Text ohne Endung.\n", true},
        {"archiv.zip", QByteArray("PK\x03\x04", 4), true},
        {"start.desktop", "[Desktop Entry]\nType=Application\nName=x\nExec=sh\n", false},
        {"START.Desktop", "Nur Text.\n", false},
        {"SETUP.EXE", "MZ\x90\x00", false},
        {"alt.Com", "MZ", false},
        {"job.bat", "@echo off\r\n", false},
        {"job.CMD", "@echo off\r\n", false},
        {"seite.hta", "<html></html>", false},
        {"verknuepfung.pif", "Nur Text.\n", false},
        {"explorer.scf", "[Shell]\r\n", false},
        {"schoner.SCR", "Nur Text.\n", false},
        {"skript", "#!/bin/sh\necho hallo\n", false},
        {"werkzeug", "#!/usr/bin/env python3\nprint(1)\n", false},
        {"lauf.sh", "echo hallo\n", false},
        {"werkzeug.py", "print(1)\n", false},
        {"paket.jar", QByteArray("PK\x03\x04", 4), false},
        {"skript.txt", "#!/bin/sh\necho hallo\n", false},
        {"windows", "MZ\x90\x00\x03\x00\x00\x00", false},
    };
    for (const Case& c : cases)
        writeFile(dir.filePath(QString::fromUtf8(c.name)), c.content);
    for (const Case& c : cases) {
        EXPECT_EQ(platform::mayOpenThroughDesktop(dir.filePath(QString::fromUtf8(c.name))), c.mayOpen)
            << c.name;
    }
    EXPECT_FALSE(platform::mayOpenThroughDesktop(dir.filePath(QStringLiteral("bild.jpg"))))
        << "a program renamed to a picture";
    EXPECT_FALSE(platform::mayOpenThroughDesktop(dir.filePath(QStringLiteral("programm"))));
    EXPECT_FALSE(platform::mayOpenThroughDesktop(dir.filePath(QStringLiteral("ordner.pdf"))));
    EXPECT_FALSE(platform::mayOpenThroughDesktop(dir.filePath(QStringLiteral("fehlt.pdf"))));
    EXPECT_FALSE(platform::mayOpenThroughDesktop(QString()));
}

TEST(DesktopOpen, ATypeThatDerivesFromARunnableOneIsRunnableToo)
{
    struct Case
    {
        const char* mime;
        bool runnable;
    };
    const Case cases[] = {
        {"application/x-executable", true},
        {"application/x-sharedlib", true},
        {"application/x-shellscript", true},
        {"application/x-csh", true},
        {"application/x-desktop", true},
        {"application/x-ms-dos-executable", true},
        {"application/x-java-archive", true},
        {"text/x-python3", true},
        {"application/pdf", false},
        {"text/plain", false},
        {"text/csv", false},
        {"image/png", false},
        {"application/zip", false},
        {"application/vnd.oasis.opendocument.text", false},
        {"gibt/es-nicht", false},
    };
    const QMimeDatabase mimes;
    for (const Case& c : cases)
        EXPECT_EQ(platform::isRunnableType(mimes.mimeTypeForName(QString::fromUtf8(c.mime))), c.runnable)
            << c.mime;
}

TEST(DesktopExec, TheExecLineComesFromTheMainGroupOnly)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        const char* exec;
    };
    const Case cases[] = {
        {"plain", "[Desktop Entry]\nType=Application\nExec=viewer %f\n", "viewer %f"},
        {"CR LF and blanks around the key", "[Desktop Entry]\r\n  Exec = viewer --neu  \r\n", "viewer --neu"},
        {"action group first", "[Desktop Action neu]\nExec=falsch\n[Desktop Entry]\nExec=richtig\n",
         "richtig"},
        {"action group after", "[Desktop Entry]\nName=x\n\n[Desktop Action neu]\nExec=falsch\n", ""},
        {"before any group", "Exec=falsch\n[Desktop Entry]\nName=x\n", ""},
        {"other group that only starts alike", "[Desktop Entry X]\nExec=falsch\n", ""},
        {"similar keys", "[Desktop Entry]\nTryExec=falsch\nExecute=falsch\n# Exec=falsch\nExec=richtig\n",
         "richtig"},
        {"the first of two", "[Desktop Entry]\nExec=erstes\nExec=zweites\n", "erstes"},
        {"UTF-8", "[Desktop Entry]\nExec=\"/opt/Bücher/viewer\"\n", "\"/opt/Bücher/viewer\""},
        {"empty file", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::desktopExecLine(c.content), QString::fromUtf8(c.exec)) << c.name;
}

TEST(DesktopExec, TheProgramIsTheFirstWordWithItsQuotesAndEscapesResolved)
{
    struct Case
    {
        const char* execLine;
        const char* program;
    };
    const Case cases[] = {
        {"viewer", "viewer"},
        {"viewer %f", "viewer"},
        {"/usr/bin/viewer --neu %U", "/usr/bin/viewer"},
        {"  viewer   %F", "viewer"},
        {"\"/opt/Mein Programm/viewer\" --neu %U", "/opt/Mein Programm/viewer"},
        {"\"/opt/a \\\"b\\\"/viewer\" %f", "/opt/a \"b\"/viewer"},
        {"\"/opt/x\\\\y/viewer\"", "/opt/x\\y/viewer"},
        {"\"/opt/\\$geld/viewer\"", "/opt/$geld/viewer"},
        {"\"\" %f", ""},
        {"\"/opt/ohne Ende", ""},
        {"\"/opt/ohne Ende\\\"", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::execProgram(QString::fromUtf8(c.execLine)), QString::fromUtf8(c.program))
            << c.execLine;
}

TEST(DesktopFiles, AnIdNamesAFileInAnApplicationsFolderOrAPathBelowIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString user = dir.filePath(QStringLiteral("user"));
    const QString system = dir.filePath(QStringLiteral("system"));
    for (const char* file : {"user/tarvik-a.desktop", "system/tarvik-a.desktop", "system/tarvik-b.desktop",
                             "system/kde/foo.desktop", "system/kde/sub/bar.desktop", "user/gnome/baz.desktop",
                             "system/kde/readme.txt"})
        writeFile(dir.filePath(QString::fromUtf8(file)), "[Desktop Entry]\n");
    ASSERT_TRUE(QDir(system).mkpath(QStringLiteral("ordner.desktop")));
    const QStringList folders = {user, dir.filePath(QStringLiteral("fehlt")), system};
    struct Case
    {
        const char* id;
        QString file;
    };
    const Case cases[] = {
        {"tarvik-a.desktop", user + QStringLiteral("/tarvik-a.desktop")},
        {"tarvik-b.desktop", system + QStringLiteral("/tarvik-b.desktop")},
        {"kde-foo.desktop", system + QStringLiteral("/kde/foo.desktop")},
        {"kde-sub-bar.desktop", system + QStringLiteral("/kde/sub/bar.desktop")},
        {"gnome-baz.desktop", user + QStringLiteral("/gnome/baz.desktop")},
        {"foo.desktop", QString()},
        {"kde-readme.txt", QString()},
        {"ordner.desktop", QString()},
        {"tarvik-c.desktop", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::findDesktopFile(QString::fromUtf8(c.id), folders), c.file) << c.id;
    EXPECT_EQ(platform::findDesktopFile(QStringLiteral("tarvik-a.desktop"), {}), QString());
}

TEST(DesktopFiles, AProgramResolvesOnlyToAnExecutableFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("bin/tarvik-viewer")), "#!/bin/sh\n", true);
    writeFile(dir.filePath(QStringLiteral("bin/tarvik-text")), "kein Programm\n");
    const ScopedEnv path("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))));
    const QString oldCurrent = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    struct Case
    {
        QString program;
        QString resolved;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("bin/tarvik-viewer")),
         dir.filePath(QStringLiteral("bin/tarvik-viewer"))},
        {QStringLiteral("tarvik-viewer"), dir.filePath(QStringLiteral("bin/tarvik-viewer"))},
        {QStringLiteral("bin/tarvik-viewer"), QString()},
        {QStringLiteral("./bin/tarvik-viewer"), QString()},
        {dir.filePath(QStringLiteral("bin/tarvik-text")), QString()},
        {QStringLiteral("tarvik-text"), QString()},
        {dir.filePath(QStringLiteral("bin")), QString()},
        {QStringLiteral("tarvik-gibt-es-nicht"), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::resolveProgram(c.program), c.resolved) << c.program.toStdString();
}

TEST(DesktopFiles, TheDefaultApplicationIsTheFirstIdXdgMimeAnswers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const ScopedEnv path("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
    const QString tool = dir.filePath(QStringLiteral("bin/xdg-mime"));
    struct Case
    {
        const char* name;
        QByteArray script;
        const char* id;
    };
    const Case cases[] = {
        {"one id", "echo tarvik-viewer.desktop", "tarvik-viewer.desktop"},
        {"the first of several", "printf 'a.desktop\\nb.desktop\\n'", "a.desktop"},
        {"blanks around", "echo '  tarvik-viewer.desktop  '", "tarvik-viewer.desktop"},
        {"asked for the type", "[ \"$*\" = 'query default text/plain' ] && echo ok.desktop", "ok.desktop"},
        {"no answer", "true", ""},
        {"not a desktop id", "echo tarvik-viewer", ""},
        {"a path", "echo ../tarvik-viewer.desktop", ""},
        {"failed", "echo tarvik-viewer.desktop; exit 3", ""},
        {"hangs", "exec sleep 30", ""},
    };
    for (const Case& c : cases) {
        writeFile(tool, "#!/bin/sh\n" + c.script + '\n', true);
        EXPECT_EQ(platform::defaultDesktopId(QStringLiteral("text/plain")), QString::fromUtf8(c.id))
            << c.name;
    }
    QFile::remove(tool);
    const ScopedEnv onlyOwnBin("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))));
    EXPECT_EQ(platform::defaultDesktopId(QStringLiteral("text/plain")), QString()) << "no xdg-mime";
}
