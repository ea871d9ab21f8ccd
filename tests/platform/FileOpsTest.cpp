#include "platform/FileOps.h"

#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

class FileOpsTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList namesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

TEST_F(FileOpsTest, FolderFilesListsFilesWithTheirHiddenFlagButNoFolders)
{
    fixtures::write(path("a.pdf"), "a");
    fixtures::write(path(".versteckt"), "h");
    ASSERT_TRUE(QDir().mkpath(path("unter")));
    fixtures::write(path("unter/b.pdf"), "b");

    std::vector<FolderFile> files = folderFiles(m_dir.path());
    std::sort(files.begin(), files.end(),
              [](const FolderFile& x, const FolderFile& y) { return x.name < y.name; });
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, ".versteckt");
    EXPECT_TRUE(files[0].hidden);
    EXPECT_EQ(files[1].name, "a.pdf");
    EXPECT_FALSE(files[1].hidden);

    EXPECT_EQ(fehlerVon([&] { folderFiles(path("fehlt")); }), "E/A-Fehler 3");
}

TEST_F(FileOpsTest, CopyReplacesTheOldCopyWholeOrLeavesItAsItWas)
{
    fixtures::write(path("quelle.pdf"), "neu");
    fixtures::write(path("kopie.pdf"), "alt");
    ASSERT_TRUE(copyFileOver(path("quelle.pdf"), path("kopie.pdf")));
    EXPECT_EQ(fixtures::bytes(path("kopie.pdf")), "neu");

    fixtures::write(path("kopie.pdf"), "alt");
    {
        fixtures::UnreadableFiles unreadable({path("quelle.pdf")});
        EXPECT_FALSE(copyFileOver(path("quelle.pdf"), path("kopie.pdf")));
    }
    EXPECT_FALSE(copyFileOver(path("fehlt.pdf"), path("kopie.pdf")));
    EXPECT_FALSE(copyFileOver(path("quelle.pdf"), path("fehlt/kopie.pdf")));
    EXPECT_EQ(fixtures::bytes(path("kopie.pdf")), "alt");
    EXPECT_EQ(namesIn(m_dir.path()), (QStringList{"kopie.pdf", "quelle.pdf"})) << "no temporary file is left";
}

TEST_F(FileOpsTest, TimesAreReadAndSetInLocalTime)
{
    fixtures::write(path("a.pdf"), "a");
    const QDateTime time(QDate(2024, 3, 5), QTime(10, 15, 30));
    ASSERT_TRUE(setLastWriteTime(path("a.pdf"), time));
    EXPECT_EQ(lastWriteTime(path("a.pdf")), time);
    EXPECT_TRUE(creationTime(path("a.pdf")).has_value());
    EXPECT_FALSE(lastWriteTime(path("fehlt.pdf")).has_value());
    EXPECT_FALSE(creationTime(m_dir.path()).has_value());
    EXPECT_FALSE(setLastWriteTime(path("fehlt.pdf"), time));
}

} // namespace
