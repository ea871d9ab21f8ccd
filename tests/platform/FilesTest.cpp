#include "platform/Files.h"
#include "support/FehlerVon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

using namespace platform;

namespace {

class FilesTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void makeDir(const QString& name) const { ASSERT_TRUE(QDir().mkpath(path(name))); }

    void makeLink(const QString& target, const QString& name) const
    {
        ASSERT_TRUE(QFile::link(target, path(name)));
    }

    bool entryExists(const QString& name) const
    {
        return QFileInfo(path(name)).exists() || QFileInfo(path(name)).isSymLink();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST(FilesPathTest, JoinPathUsesExactlyOneSlash)
{
    const struct
    {
        QString folder;
        QString name;
        QString expected;
    } cases[] = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},
        {"a//", "//b", "a/b"},
        {"/", "b", "/b"},
        {"", "b", "b"},
        {"/x/y", "z.ini", "/x/y/z.ini"},
        {"a", "b\\c", "a/b\\c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinPath(c.folder, c.name), c.expected)
            << c.folder.toStdString() << " + " << c.name.toStdString();
}

TEST(FilesPathTest, IsPlainNameAcceptsOnlyOnePathComponentWindowsCanHold)
{
    const struct
    {
        QString name;
        bool plain;
    } cases[] = {
        {"Rathaus", true}, {"Projekt 2024", true}, {"Müller", true}, {" führend", true}, {"a.b", true},
        {"", false},       {"   ", false},         {".", false},     {"..", false},      {"../x", false},
        {"a/b", false},    {"a\\b", false},        {"a?b", false},   {"a*b", false},     {"a:b", false},
        {"a<b", false},    {"a>b", false},         {"a|b", false},   {"a\"b", false},    {"a\tb", false},
        {"x.", false},     {"x ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlainName(c.name), c.plain) << '"' << c.name.toStdString() << '"';
}

TEST(FilesPathTest, DeviceNamesOfWindowsAreRefusedOnlyInNewNames)
{
    const struct
    {
        QString name;
        bool neu;
    } cases[] = {
        // Devices in any letter case, with or without an extension, blanks before it included.
        {"CON", false},
        {"con", false},
        {"Con.txt", false},
        {"con.txt", false},
        {"NUL", false},
        {"nul.tar.gz", false},
        {"PRN", false},
        {"prn.ini", false},
        {"aux", false},
        {"AUX.Notiz", false},
        {"COM1", false},
        {"com9.log", false},
        {"LPT1.log", false},
        {"lpt9", false},
        {"CON .txt", false},
        {"COM\u00B9", false},
        {"lpt\u00B3.txt", false},
        // The BSI's module identifiers of the CON layer read like a device with an extension.
        {"CON.1", false},
        {"CON.11.1", false},
        // Names that only begin or end like a device are files.
        {"CONSOLE", true},
        {"Console.txt", true},
        {"con1", true},
        {"COM", true},
        {"COM0", true},
        {"COM10", true},
        {"LPT", true},
        {"lpt10.log", true},
        {"nul_", true},
        {"x.con", true},
        {"Aux-Liste", true},
        {"Auxiliar", true},
        {"SYS.1.1", true},
    };
    for (const auto& c : cases) {
        // A device name that is there already, or comes from the compendium, is a name like any other.
        EXPECT_TRUE(isPlainName(c.name)) << '"' << c.name.toStdString() << '"';
        EXPECT_EQ(isPlainNewName(c.name), c.neu) << '"' << c.name.toStdString() << '"';
    }
    // A new name is a plain name first.
    for (const QString name : {"", "..", "a/b", "a?b", "x.", "Nul."})
        EXPECT_FALSE(isPlainNewName(name)) << '"' << name.toStdString() << '"';
}

TEST(FilesPathTest, WindowsErrorNumberMapsTheCauses)
{
    const struct
    {
        int errnoValue;
        int windows;
    } cases[] = {
        {ENOENT, 3},   {ENOTDIR, 3},        {EACCES, 5},   {EPERM, 5},    {EROFS, 5},
        {EEXIST, 183}, {ENAMETOOLONG, 123}, {EINVAL, 123}, {ENOSPC, 112}, {EIO, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsErrorNumber(c.errnoValue), c.windows) << "errno " << c.errnoValue;
}

TEST_F(FilesTest, FileAndDirectoryExistAreDistinct)
{
    writeFile("datei.txt", "x");
    makeDir("ordner");
    makeLink(path("datei.txt"), "zur-datei");
    makeLink(path("ordner"), "zum-ordner");
    makeLink(path("fehlt"), "ins-leere");
    const struct
    {
        QString name;
        bool file;
        bool folder;
    } cases[] = {
        {"datei.txt", true, false},  {"ordner", false, true},     {"zur-datei", true, false},
        {"zum-ordner", false, true}, {"ins-leere", false, false}, {"fehlt", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileExists(path(c.name)), c.file) << c.name.toStdString();
        EXPECT_EQ(directoryExists(path(c.name)), c.folder) << c.name.toStdString();
    }
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(directoryExists(QString()));
}

TEST_F(FilesTest, CreateDirectoryReportsTheWindowsErrorNumber)
{
    makeDir("da");
    writeFile("datei", "x");
    const struct
    {
        QString name;
        QString error;
    } cases[] = {
        {"neu", KeinFehler},
        {"Projekt 2024", KeinFehler},
        {"da", "E/A-Fehler 183"},
        {"fehlt/neu", "E/A-Fehler 3"},
        {"datei/neu", "E/A-Fehler 3"},
        {"frage?", "E/A-Fehler 123"},
        {"punkt.", "E/A-Fehler 123"},
        {"..", "E/A-Fehler 123"},
        {"lpt1.log", "E/A-Fehler 123"},
        {"da/" + QString(300, u'x'), "E/A-Fehler 123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fehlerVon([&] { createDirectory(path(c.name)); }), c.error) << c.name.toStdString();
        if (c.error == KeinFehler) {
            EXPECT_TRUE(directoryExists(path(c.name))) << c.name.toStdString();
        }
    }
    EXPECT_FALSE(entryExists("frage?"));
    EXPECT_FALSE(entryExists("punkt."));
    EXPECT_FALSE(entryExists("lpt1.log"));
}

TEST_F(FilesTest, CreateEmptyFileNeverTruncates)
{
    createEmptyFile(path("neu.txt"));
    EXPECT_TRUE(fileExists(path("neu.txt")));
    EXPECT_EQ(fileBytes("neu.txt"), QByteArray());

    writeFile("alt.txt", "Inhalt");
    createEmptyFile(path("alt.txt"));
    EXPECT_EQ(fileBytes("alt.txt"), QByteArray("Inhalt"));
}

TEST_F(FilesTest, CreateEmptyFileRefusesAFolderOrAMissingParent)
{
    makeDir("ordner");
    for (const QString& name : {QStringLiteral("ordner"), QStringLiteral("fehlt/neu.txt")}) {
        const QString message = fehlerVon([&] { createEmptyFile(path(name)); });
        const QString prefix = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(path(name));
        EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
        EXPECT_GT(message.size(), prefix.size()) << "no reason given";
    }
    EXPECT_TRUE(directoryExists(path("ordner")));
}

TEST_F(FilesTest, DeleteFileRemovesFilesAndLinksOnly)
{
    writeFile("datei", "x");
    makeDir("ordner");
    makeLink(path("ordner"), "link");
    EXPECT_TRUE(deleteFile(path("datei")));
    EXPECT_FALSE(entryExists("datei"));
    EXPECT_TRUE(deleteFile(path("fehlt")));
    EXPECT_FALSE(deleteFile(path("ordner")));
    EXPECT_TRUE(directoryExists(path("ordner")));
    EXPECT_TRUE(deleteFile(path("link")));
    EXPECT_FALSE(entryExists("link"));
    EXPECT_TRUE(directoryExists(path("ordner")));
}

TEST_F(FilesTest, RemoveTreeNeverFollowsALink)
{
    makeDir("draussen");
    writeFile("draussen/wichtig.txt", "bleibt");
    writeFile("einzeln.txt", "bleibt auch");
    makeDir("baum/unter/tiefer");
    writeFile("baum/a.txt", "a");
    writeFile("baum/.versteckt", "v");
    writeFile("baum/unter/tiefer/b.txt", "b");
    makeLink(path("draussen"), "baum/unter/zum-ordner");
    makeLink(path("einzeln.txt"), "baum/zur-datei");
    makeLink(path("fehlt"), "baum/ins-leere");

    EXPECT_TRUE(removeTree(path("baum")));
    EXPECT_FALSE(entryExists("baum"));
    EXPECT_EQ(fileBytes("draussen/wichtig.txt"), QByteArray("bleibt"));
    EXPECT_EQ(fileBytes("einzeln.txt"), QByteArray("bleibt auch"));
}

TEST_F(FilesTest, RemoveTreeOnALinkRemovesOnlyTheLink)
{
    makeDir("ziel");
    writeFile("ziel/datei.txt", "bleibt");
    makeLink(path("ziel"), "link");

    EXPECT_TRUE(removeTree(path("link")));
    EXPECT_FALSE(entryExists("link"));
    EXPECT_EQ(fileBytes("ziel/datei.txt"), QByteArray("bleibt"));
}

TEST_F(FilesTest, FindNoCasePrefersTheExactName)
{
    writeFile("DATEN.INI", "gross");
    writeFile("Daten.ini", "gemischt");
    writeFile("LISTE.TXT", "l");
    writeFile("MÜLLER.TXT", "m");
    makeDir("Unterordner");
    const struct
    {
        QString name;
        QString found;
    } cases[] = {
        {"Daten.ini", "Daten.ini"},
        {"DATEN.INI", "DATEN.INI"},
        {"liste.txt", "LISTE.TXT"},
        {"müller.txt", "MÜLLER.TXT"},
        {"unterORDNER", "Unterordner"},
        {"fehlt.ini", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findNoCase(m_dir.path(), c.name), c.found.isEmpty() ? QString() : path(c.found))
            << c.name.toStdString();
    EXPECT_EQ(findNoCase(path("fehlt"), QStringLiteral("daten.ini")), QString());
}
