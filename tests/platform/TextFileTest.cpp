/*
 * Tests the text file layer. readTextFile honours a byte-order mark, reads unmarked text as
 * Windows-1252 and splits on any line-break style. decodeText also spots UTF-16 without a mark by
 * its zero bytes. readCp1252TextFile reads every byte as Windows-1252, and readFileBytes returns
 * the bytes untouched. The writers produce Windows-1252 with CRLF line ends or replace a file
 * whole. Error paths are checked through the message that fehlerVon yields, which must start with
 * a fixed German prefix and carry a reason after it.
 */
#include "platform/TextFile.h"

#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;

namespace {

// The count after the brackets separates an empty list, "[]0", from a list holding one empty line,
// "[]1", which look alike once joined.
QString show(const QStringList& lines)
{
    return u'[' + lines.join(QStringLiteral("|")) + u']' + QString::number(lines.size());
}

class TextFileTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // gtest builds a new fixture for each TEST_F, so every test works in its own fresh temporary
    // directory.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TextFileTest, ReadsEncodingAndLineBreaksOfAnyOrigin)
{
    // Byte strings with embedded zero bytes pass their size explicitly, since the char pointer
    // constructor would stop at the first NUL. "\n\r" counts as two breaks, giving an empty line
    // between. A single final break adds no line, but two final breaks leave one empty last line.
    const struct
    {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"Windows-1252", QByteArray("M\xFCller\r\n\x80 \x84x\x93"), {"Müller", "€ „x“"}},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBFM\xC3\xBCller\r\n\xE2\x82\xAC"), {"Müller", "€"}},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE\xFC\x00\r\x00\n\x00\xAC\x20", 10), {"ü", "€"}},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF\x00\xFC\x00\n\x20\xAC", 8), {"ü", "€"}},
        {"mixed breaks", QByteArray("a\nb\rc\r\nd"), {"a", "b", "c", "d"}},
        {"LF then lone CR", QByteArray("a\n\rb"), {"a", "", "b"}},
        {"final break", QByteArray("a\r\n"), {"a"}},
        {"empty last line", QByteArray("a\r\n\r\n"), {"a", ""}},
        {"only a break", QByteArray("\r\n"), {""}},
        {"empty file", QByteArray(), {}},
    };
    for (const auto& c : cases) {
        // Every case writes to the same path, so each relies on the write replacing the previous
        // case's content.
        fixtures::write(path("t.txt"), c.bytes);
        EXPECT_EQ(show(readTextFile(path("t.txt"))), show(c.lines)) << c.what;
    }
}

// Many Windows tools export lists as UTF-16 without a byte-order mark. Read as Windows-1252 or
// UTF-8, such a file gives names with a NUL after every letter, and a NUL cuts a row of a data
// file short. A stray NUL in Windows-1252 text must not turn that text into UTF-16 though.
TEST(DecodeText, RecognisesUtf16WithoutAMarkByItsZeroBytes)
{
    // Both lambdas encode without the WriteBom flag, so the bytes carry no byte-order mark.
    const auto le = [](const QString& text) -> QByteArray {
        return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    };
    const auto be = [](const QString& text) -> QByteArray {
        return QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    };
    const QString nul(QChar(0));
    // The literal is split after "\0" because "\01" would be read as one octal escape. This gives
    // 5 + 3 = 8 bytes, or 9 for the odd variant.
    const QByteArray strayNul("Rack\0"
                              "1\r\n",
                              8);
    const QByteArray strayNulOdd("Rack\0"
                                 "12\r\n",
                                 9);
    // A trailing odd byte is dropped, so chopped(1) on "Srv1" leaves three pairs plus a stray byte
    // and decodes to "Srv". In "ab\0c" only one of the two pairs holds a zero, so the text stays
    // Windows-1252. Four zero bytes give four NUL characters, not two UTF-16 ones. For the
    // stray-NUL cases fromLatin1 gives the expectation because those bytes are ASCII or NUL, where
    // Latin-1 and Windows-1252 agree.
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-16 LE without a mark", le("Srv1\r\n"), "Srv1\r\n"},
        {"UTF-16 LE without a mark, a euro sign among Latin letters", le("Müller €"), "Müller €"},
        {"UTF-16 BE without a mark", be("Süd\n"), "Süd\n"},
        {"UTF-16 LE without a mark holding a NUL character", le(nul + "ab"), nul + "ab"},
        {"UTF-16 LE with its mark", "\xFF\xFE" + le("Sü"), "Sü"},
        {"UTF-16 BE with its mark", "\xFE\xFF" + be("Sü"), "Sü"},
        {"ordinary Windows-1252", "M\xFCller \x80\r\n", "Müller €\r\n"},
        // A stray byte at the end is no character; the pairs before it are judged and read.
        {"UTF-16 LE without a mark and a stray last byte", le("Srv1\r\n") + '\n', "Srv1\r\n"},
        {"UTF-16 BE without a mark and a stray last byte", be("Süd") + 'x', "Süd"},
        {"UTF-16 LE cut inside its last character", le("Srv1").chopped(1), "Srv"},
        {"a single byte is no UTF-16", QByteArray(1, '\0'), QString(QChar(0))},
        {"a stray NUL in Windows-1252 text of an odd length", strayNulOdd, QString::fromLatin1(strayNulOdd)},
        {"a single NUL in Windows-1252 text", strayNul, QString::fromLatin1(strayNul)},
        {"a NUL in half of the pairs is not enough", QByteArray("ab\0c", 4), "ab" + nul + "c"},
        {"NUL characters only", QByteArray(4, '\0'), QString(4, QChar(0))},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeText(c.bytes), c.text);
    }
}

TEST_F(TextFileTest, Cp1252ReadingTakesEveryByteAsText)
{
    // What readTextFile takes for a byte-order mark is text here, the rest reads alike.
    const struct
    {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"like a UTF-8 mark", QByteArray("\xEF\xBB\xBFM\xFCller\r\nx"), {"ï»¿Müller", "x"}},
        {"like a UTF-16 LE mark", QByteArray("\xFF\xFE\r\n\x80"), {"ÿþ", "€"}},
        {"like a UTF-16 BE mark",
         QByteArray("\xFE\xFF"
                    "a\rb"),
         {"þÿa", "b"}},
        {"mixed breaks", QByteArray("a\nb\rc\r\nd\r\n"), {"a", "b", "c", "d"}},
        {"empty file", QByteArray(), {}},
    };
    // A final CRLF after "d" adds no empty line here, just as in readTextFile.
    for (const auto& c : cases) {
        fixtures::write(path("t.txt"), c.bytes);
        EXPECT_EQ(show(readCp1252TextFile(path("t.txt"))), show(c.lines)) << c.what;
    }
}

TEST_F(TextFileTest, ReadsMadeToFailLeaveTheFolderWritable)
{
    fixtures::write(path("unlesbar.txt"), "alt\r\n");
    fixtures::write(path("lesbar.txt"), "da\r\n");
    // The same file spelt another way is the same file.
    auto unreadable =
        std::make_unique<fixtures::UnreadableFiles>(QStringList{m_dir.path() + "/./unlesbar.txt"});

    // The expected prefix uses the plain path, while the refusal was set up through the "/./"
    // spelling.
    const QString prefix = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(path("unlesbar.txt"));
    // Wrapping each reader in std::function lets one loop apply the same message checks to all
    // three.
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { readTextFile(path("unlesbar.txt")); }, [&] { readFileBytes(path("unlesbar.txt")); },
             [&] { readCp1252TextFile(path("unlesbar.txt")); }}) {
        const QString message = fehlerVon(read);
        EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
        EXPECT_GT(message.size(), prefix.size()) << "no reason given";
    }
    // The other file in the same folder still reads, and writeFileAtomic returns an empty string,
    // which means success.
    EXPECT_EQ(readTextFile(path("lesbar.txt")), QStringList{"da"});
    EXPECT_EQ(writeFileAtomic(path("neu.txt"), "neu"), QString());

    // Once the refusal ends, the file reads again with its old content untouched.
    unreadable.reset();
    EXPECT_EQ(readTextFile(path("unlesbar.txt")), QStringList{"alt"});
}

TEST_F(TextFileTest, ReadingRefusesAMissingFileOrAFolder)
{
    ASSERT_TRUE(QDir().mkdir(path("ordner")));
    // A missing file and a folder both fail with the same open message as an unreadable file.
    for (const QString& name : {QStringLiteral("fehlt.txt"), QStringLiteral("ordner")}) {
        const QString prefix = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(path(name));
        for (const auto& read : std::initializer_list<std::function<void()>>{
                 [&] { readTextFile(path(name)); }, [&] { readFileBytes(path(name)); },
                 [&] { readCp1252TextFile(path(name)); }}) {
            const QString message = fehlerVon(read);
            EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
            EXPECT_GT(message.size(), prefix.size()) << "no reason given";
        }
    }
}

TEST_F(TextFileTest, ReadFileBytesKeepsEveryByte)
{
    // The bytes include a UTF-8 mark, CRLF, NUL and 0xFF, all of which must come back without
    // decoding or line splitting. The size is given because of the NUL.
    const QByteArray bytes("\xEF\xBB\xBF\r\n\x00\xFF", 7);
    fixtures::write(path("roh"), bytes);
    EXPECT_EQ(readFileBytes(path("roh")), bytes);
}

TEST_F(TextFileTest, WritesWindows1252WithCrLfAfterEveryLine)
{
    const struct
    {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{"Müller", "€ 5", ""}, QByteArray("M\xFCller\r\n\x80 5\r\n\r\n")},
        {{"日本 ok"}, QByteArray("?? ok\r\n")},
        {{}, QByteArray()},
    };
    // The old content is longer than every new one: nothing of it may stay behind.
    for (const auto& c : cases) {
        // The two characters outside Windows-1252 each become '?'. An empty list writes zero bytes
        // rather than a lone CRLF, and a final empty line still gets its own CRLF.
        fixtures::write(path("out.txt"), QByteArray(100, 'x'));
        writeTextFile(path("out.txt"), c.lines);
        EXPECT_EQ(fixtures::bytes(path("out.txt")), c.bytes) << show(c.lines).toStdString();
    }
}

TEST_F(TextFileTest, ARefusedWriteLeavesTheOldFileWhole)
{
    ASSERT_TRUE(QDir().mkdir(path("ordner")));
    fixtures::write(path("schreibgeschuetzt.txt"), "alt\r\n");
    ASSERT_TRUE(QFile::setPermissions(path("schreibgeschuetzt.txt"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The three names fail for different reasons: the target is a folder, the file is read-only,
    // and the parent folder does not exist.
    const QStringList refused = {"ordner", "schreibgeschuetzt.txt", "fehlt/neu.txt"};

    for (const QString& name : refused) {
        // writeFileAtomic reports failure as a non-empty message, while writeTextFile reports it
        // through the error that fehlerVon catches. Unlike the read message, this prefix puts the
        // path in quotes.
        EXPECT_FALSE(writeFileAtomic(path(name), "neu").isEmpty()) << name.toStdString();
        const QString prefix = QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(path(name));
        const QString message = fehlerVon([&] { writeTextFile(path(name), {"neu"}); });
        EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
        EXPECT_GT(message.size(), prefix.size()) << "no reason given";
    }
    EXPECT_EQ(fixtures::bytes(path("schreibgeschuetzt.txt")), QByteArray("alt\r\n"));
    EXPECT_TRUE(QFileInfo(path("ordner")).isDir());
    // A failed write into a missing folder must not create that folder.
    EXPECT_FALSE(QFileInfo::exists(path("fehlt")));
    // No temporary file is left lying about.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"ordner", "schreibgeschuetzt.txt"}));
}

TEST_F(TextFileTest, WriteFileAtomicReplacesTheFileWhole)
{
    fixtures::write(path("daten.bin"), QByteArray(50, 'a'));
    // A 50-byte file shrinks to 3 bytes that include a NUL, so no old bytes may remain and the NUL
    // must be kept.
    EXPECT_EQ(writeFileAtomic(path("daten.bin"), QByteArray("b\0c", 3)), QString());
    EXPECT_EQ(fixtures::bytes(path("daten.bin")), QByteArray("b\0c", 3));
    EXPECT_EQ(writeFileAtomic(path("neu.bin"), "n"), QString());
    EXPECT_EQ(fixtures::bytes(path("neu.bin")), QByteArray("n"));
    // Only the two target files remain, so each successful write leaves no temporary file behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"daten.bin", "neu.bin"}));
}
