/*
 * Checks IniFile, which loads a file from a path, reads sections and keys without regard to case,
 * edits them in memory and writes them back on save. A saved file uses CRLF line breaks and
 * Windows-1252 bytes, and keeps comments and any lines it does not understand. save writes only
 * when isModified is set, so an unchanged file keeps its own bytes. Failures come back as thrown
 * messages that fehlerVon catches and returns as text. The fixtures helpers write and read raw
 * bytes, so each expectation compares exact file contents.
 */
#include "platform/IniFile.h"

#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test gets its own temporary folder, which QTemporaryDir removes when the fixture is
// destroyed.
class IniFileTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A copy of the fixture with comments, text before the first section, umlauts, a repeated
    // section and repeated keys.
    QString mixed() const { return fixtures::copy(QStringLiteral("platform/mixed.ini"), m_dir.path()); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(IniFileTest, BuildsAFileFromNothingByteForByte)
{
    const QString file = path("neu.ini");
    {
        // No file exists yet, and a missing file reads as empty.
        IniFile ini(file);
        EXPECT_FALSE(ini.sectionExists("S"));
        ini.writeString("S", "a", "1");
        ini.writeString("S", "b", "2");
        ini.save();
    }
    // Keys appear in the order they were written, with no empty line before the first header.
    EXPECT_EQ(fixtures::bytes(file), QByteArray("[S]\r\na=1\r\nb=2\r\n"));
    {
        IniFile ini(file);
        ini.writeString("T", "c", "3");
        ini.save();
    }
    // An appended section is set off from the one before it by one empty line.
    EXPECT_EQ(fixtures::bytes(file), QByteArray("[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nc=3\r\n"));
}

TEST_F(IniFileTest, ANewSectionGetsExactlyOneEmptyLineBeforeIt)
{
    const struct
    {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"[S]\r\na=1\r\n\r\n", "[S]\r\na=1\r\n\r\n[T]\r\nc=3\r\n"},
        {"[S]\r\na=1", "[S]\r\na=1\r\n\r\n[T]\r\nc=3\r\n"},
        {"; nur ein Kommentar\r\n", "; nur ein Kommentar\r\n\r\n[T]\r\nc=3\r\n"},
        {"", "[T]\r\nc=3\r\n"},
    };
    // A file with no final line break gets one before the empty line. An empty line already at the
    // end is not doubled, and an empty file gets no leading empty line.
    for (const auto& c : cases) {
        fixtures::write(path("f.ini"), c.before);
        IniFile ini(path("f.ini"));
        ini.writeString("T", "c", "3");
        ini.save();
        EXPECT_EQ(fixtures::bytes(path("f.ini")), c.after) << c.before.toStdString();
    }
}

TEST_F(IniFileTest, EraseAndRewriteOfTheOnlySectionStartsAtTheTop)
{
    fixtures::write(path("f.ini"), "[S]\r\nalt=1\r\n; Notiz\r\n\r\n");
    IniFile ini(path("f.ini"));
    // The lowercase name still erases "[S]", together with its comment and the empty line after
    // it.
    ini.eraseSection("s");
    EXPECT_FALSE(ini.sectionExists("S"));
    ini.writeString("S", "neu", "2");
    ini.save();
    // The rewritten section starts at the top with no empty line before it, because nothing is
    // left above it.
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[S]\r\nneu=2\r\n"));
}

TEST_F(IniFileTest, ClearedFileHoldsOnlyWhatIsWrittenAfterwards)
{
    fixtures::write(path("f.ini"), "; Vorspann\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(path("f.ini"));
    // clear also drops the text before the first section, here the "; Vorspann" line.
    ini.clear();
    EXPECT_FALSE(ini.sectionExists("A"));
    ini.writeString("B", "z", "3");
    ini.writeString("C", "w", "4");
    ini.save();
    // B comes first because it was written first after the clear, and the empty line goes before
    // C.
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[B]\r\nz=3\r\n\r\n[C]\r\nw=4\r\n"));
}

TEST_F(IniFileTest, EraseSectionTakesEverythingUpToTheNextHeader)
{
    fixtures::write(path("f.ini"), "[A]\r\na=1\r\n; Notiz\r\n\r\n[B]\r\nb=2\r\n");
    IniFile ini(path("f.ini"));
    // Everything from the header up to the next header goes, including the comment and the empty
    // line.
    ini.eraseSection("A");
    ini.save();
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[B]\r\nb=2\r\n"));

    IniFile emptied(path("f.ini"));
    emptied.eraseSection("B");
    emptied.save();
    // Erasing the last section leaves a file of zero bytes.
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray());
}

TEST_F(IniFileTest, AMissingKeyGoesAfterTheLastKeyOfItsSection)
{
    const struct
    {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"[S]\r\na=1\r\n\r\n[T]\r\nc=3\r\n", "[S]\r\na=1\r\nneu=x\r\n\r\n[T]\r\nc=3\r\n"},
        {"[S]\r\n\r\n[T]\r\n", "[S]\r\nneu=x\r\n\r\n[T]\r\n"},
        {"[T]\r\nc=3\r\n[S]\r\na=1\r\n", "[T]\r\nc=3\r\n[S]\r\na=1\r\nneu=x\r\n"},
    };
    // The new key goes directly after the section's last key line and before any empty line that
    // separates it from the next header. An empty section gets it right after its header, and the
    // last section gets it at the end of the file.
    for (const auto& c : cases) {
        fixtures::write(path("f.ini"), c.before);
        IniFile ini(path("f.ini"));
        ini.writeString("S", "neu", "x");
        ini.save();
        EXPECT_EQ(fixtures::bytes(path("f.ini")), c.after) << c.before.toStdString();
    }
}

TEST_F(IniFileTest, KeepsLinesItDoesNotUnderstandThroughASave)
{
    const QString file = mixed();
    // The expected bytes are the fixture with two edits. The new key follows "Leer=", the last key
    // of the first Allgemein section, and its quote marks are written as Windows-1252 bytes. The
    // existing key, matched as "eintrag", keeps its stored spelling "Eintrag" and only its value
    // changes.
    QByteArray expected = fixtures::bytes(file);
    expected.replace("Leer=\r\n", "Leer=\r\nneu=\x84ja\x93\r\n");
    expected.replace("Eintrag=eins\r\n", "Eintrag=drei\r\n");

    IniFile ini(file);
    ini.writeString("allgemein", "neu", "„ja“");
    ini.writeString("LISTE", "eintrag", "drei");
    EXPECT_TRUE(ini.isModified());
    ini.save();
    EXPECT_FALSE(ini.isModified());
    EXPECT_EQ(fixtures::bytes(file), expected);
}

TEST_F(IniFileTest, ReadsTheFixtureLikeTheProfileFunctions)
{
    const IniFile ini(mixed());
    // Section and key names match in any case.
    EXPECT_EQ(ini.readString("Allgemein", "Name"), "Müller €");
    EXPECT_EQ(ini.readString("ALLGEMEIN", "name"), "Müller €");
    // Quotes around a value are kept as part of it.
    EXPECT_EQ(ini.readString("Allgemein", "Pfad"), "\"C:\\Daten\\Projekt\"");
    // A key that is present with an empty value returns the empty string, not the default.
    EXPECT_EQ(ini.readString("Allgemein", "Leer", "vorgabe"), "");
    EXPECT_EQ(ini.readString("Allgemein", "Fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.readString("Fehlt", "Name", "vorgabe"), "vorgabe");
    // Text before the first section belongs to no section.
    EXPECT_EQ(ini.readString("", "Vorspann", "vorgabe"), "vorgabe");
    // A repeated key reads its first value but is listed each time.
    EXPECT_EQ(ini.readString("Liste", "eintrag"), "eins");
    // The keys are listed in file order, with the repeated key once for each line. A line with no
    // '=' counts as a key with an empty value.
    EXPECT_EQ(ini.readSection("liste"), QStringList({"Eintrag", "EINTRAG", "OhneWert"}));
    EXPECT_EQ(ini.readSectionValues("Liste"), QStringList({"eins", "eins", ""}));
    EXPECT_EQ(ini.readSectionValues("Allgemein"), QStringList({"Müller €", "\"C:\\Daten\\Projekt\"", ""}));
    EXPECT_EQ(ini.readString("Liste", "OhneWert", "vorgabe"), "");
    EXPECT_EQ(ini.readSection("Allgemein"), QStringList({"Name", "Pfad", "Leer"}));
    EXPECT_EQ(ini.readSection("Fehlt"), QStringList());
    // The repeated "[ allgemein ]" header adds no second entry, so the blanks inside its brackets
    // do not stop it from matching.
    EXPECT_EQ(ini.readSections(), QStringList({"Allgemein", "Liste"}));
}

TEST_F(IniFileTest, TheFirstOfARepeatedSectionCounts)
{
    const QString file = mixed();
    IniFile ini(file);
    // The write lands in the first Allgemein section; the later repeat keeps its own value.
    ini.writeString("Allgemein", "Name", "neu");
    ini.save();
    const QByteArray bytes = fixtures::bytes(file);
    EXPECT_TRUE(bytes.contains("[Allgemein]\r\nName=neu\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("[ allgemein ]\r\nName=zweiter Abschnitt\r\n")) << bytes.toStdString();

    // Erasing takes the repeated one as well, so nothing of it can come back.
    ini.eraseSection("allgemein");
    EXPECT_FALSE(ini.sectionExists("Allgemein"));
    EXPECT_EQ(ini.readString("Allgemein", "Name", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.readSections(), QStringList{"Liste"});
    ini.save();
    const QByteArray erased = fixtures::bytes(file);
    EXPECT_FALSE(erased.contains("Name=")) << erased.toStdString();
    // Liste is left at the end with its lines as they were, the blank-only last line included.
    EXPECT_TRUE(erased.endsWith("[Liste]\r\nEintrag=eins\r\nEINTRAG=zwei\r\nOhneWert\r\n   \r\n"))
        << erased.toStdString();
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseUmlautsIncluded)
{
    // The literal is split after \xDF because a following E would otherwise be read as more hex
    // digits of the escape. The bytes are read as Windows-1252, and case folding covers the
    // umlauts.
    fixtures::write(path("f.ini"), "[\xC4nderung]\r\nGR\xD6\xDF"
                                   "E=1\r\n");
    IniFile ini(path("f.ini"));
    EXPECT_TRUE(ini.sectionExists("änderung"));
    EXPECT_EQ(ini.readString("ÄNDERUNG", "größe"), "1");
    // The write matches the stored names and leaves their spelling in the file unchanged.
    ini.writeString("änderung", "Größe", "2");
    ini.save();
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[\xC4nderung]\r\nGR\xD6\xDF"
                                                         "E=2\r\n"));
}

TEST_F(IniFileTest, DeleteKeyRemovesEveryLineOfTheKey)
{
    fixtures::write(path("f.ini"), "[S]\r\na=1\r\nb=2\r\nA=3\r\n[T]\r\na=4\r\n");
    IniFile ini(path("f.ini"));
    // Both "a" and "A" lines go from S, while T's "a" stays. Deleting a missing key or section
    // changes nothing and creates no section.
    ini.deleteKey("S", "a");
    ini.deleteKey("S", "fehlt");
    ini.deleteKey("Fehlt", "a");
    ini.save();
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[S]\r\nb=2\r\n[T]\r\na=4\r\n"));
}

TEST_F(IniFileTest, ValuesAreTakenAsStoredQuotesIncluded)
{
    // Comma text rows begin and end with quoted cells; both quotes belong to the row.
    const struct
    {
        QByteArray line;
        QString value;
    } cases[] = {
        {"k=\"a b\",\"c\"", "\"a b\",\"c\""},
        {"k='a b'", "'a b'"},
        {"k=  \"x\"  ", "\"x\""},
        {"k=\"\"", "\"\""},
        {"k==x", "=x"},
        {"k = a = b ", "a = b"},
    };
    // A value is everything after the first '=', with the blanks around it trimmed. Quotes of any
    // kind stay, so a row of comma text keeps the quotes of its first and last cell.
    for (const auto& c : cases) {
        fixtures::write(path("f.ini"), "[S]\r\n" + c.line + "\r\n");
        EXPECT_EQ(IniFile(path("f.ini")).readString("S", "k"), c.value) << c.line.toStdString();
        EXPECT_EQ(IniFile(path("f.ini")).readSectionValues("S"), QStringList{c.value});
    }
}

TEST_F(IniFileTest, ReadsLfOnlyAndLoneCrFiles)
{
    // A file with LF breaks only and one with lone CR breaks both split into the same lines. The
    // first save writes nothing, and once a change is made the whole file is rewritten with CRLF.
    for (const QByteArray& bytes : {QByteArray("[S]\na=1\nb=2\n"), QByteArray("[S]\ra=1\rb=2")}) {
        fixtures::write(path("f.ini"), bytes);
        IniFile ini(path("f.ini"));
        EXPECT_EQ(ini.readString("S", "a"), "1");
        EXPECT_EQ(ini.readString("S", "b"), "2");
        // Nothing changed, so nothing is written: the file keeps its own line breaks.
        ini.save();
        EXPECT_EQ(fixtures::bytes(path("f.ini")), bytes);
        ini.writeString("S", "b", "3");
        ini.save();
        EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[S]\r\na=1\r\nb=3\r\n"));
    }
}

TEST_F(IniFileTest, ReadsALongValueWhole)
{
    QString value;
    // 5000 characters cycling through a to z, so any cut in the read would show.
    for (int i = 0; i < 5000; ++i)
        value += QChar(u'a' + i % 26);
    IniFile writer(path("f.ini"));
    writer.writeString("S", "lang", value);
    writer.save();
    EXPECT_EQ(IniFile(path("f.ini")).readString("S", "lang"), value);
}

TEST_F(IniFileTest, WritesUmlautsAndEuroAsWindows1252)
{
    IniFile ini(path("f.ini"));
    ini.writeString("Maße", "Preis", "5 € für Äpfel, 日");
    ini.save();
    // The character outside Windows-1252 is written as '?'. The literal is split after \xDF
    // because 'e' is a hex digit and would extend the escape.
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[Ma\xDF"
                                                         "e]\r\nPreis=5 \x80 f\xFCr \xC4pfel, ?\r\n"));
}

TEST_F(IniFileTest, ARefusedWriteThrowsAndLeavesTheOldBytes)
{
    fixtures::write(path("schreibgeschuetzt.ini"), "[S]\r\na=alt\r\n");
    ASSERT_TRUE(QFile::setPermissions(path("schreibgeschuetzt.ini"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // A folder in the file's place is refused when the file is read, before any write.
    for (const QString& name : {QStringLiteral("schreibgeschuetzt.ini"), QStringLiteral("fehlt/neu.ini")}) {
        IniFile ini(path(name));
        ini.writeString("S", "a", "neu");
        // save throws a message naming the path. The missing folder "fehlt" is not created, and
        // isModified stays set, so the pending changes remain to be saved.
        EXPECT_EQ(fehlerVon([&] { ini.save(); }),
                  QStringLiteral("In %1 kann nicht geschrieben werden").arg(path(name)));
        EXPECT_TRUE(ini.isModified()) << name.toStdString();
    }
    EXPECT_EQ(fixtures::bytes(path("schreibgeschuetzt.ini")), QByteArray("[S]\r\na=alt\r\n"));
    EXPECT_FALSE(QFileInfo::exists(path("fehlt")));
}

TEST_F(IniFileTest, AMissingFileReadsAsEmptyAnUnreadableOneIsAnError)
{
    fixtures::write(path("datei"), "kein Ordner");
    // A missing file, a file in a missing folder and a path below a plain file all read as empty,
    // with no error.
    const QString missing[] = {"fehlt.ini", "fehlt/neu.ini", "datei/neu.ini"};
    for (const QString& name : missing) {
        SCOPED_TRACE(name.toStdString());
        const IniFile ini(path(name));
        EXPECT_TRUE(ini.readSections().isEmpty());
        EXPECT_EQ(ini.readString("S", "a", "vorgabe"), "vorgabe");
    }

    // Both are there, so neither may read as empty: a save would replace what it never saw.
    ASSERT_TRUE(QDir().mkdir(path("ordner.ini")));
    fixtures::write(path("unlesbar.ini"), "[S]\r\na=1\r\n");
    const fixtures::UnreadableFiles unreadable({path("unlesbar.ini")});
    for (const QString& name : {QStringLiteral("ordner.ini"), QStringLiteral("unlesbar.ini")}) {
        SCOPED_TRACE(name.toStdString());
        const QString prefix = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(path(name));
        // Here the constructor itself throws, before any save. The message is the prefix followed
        // by a reason, and both paths are left as they were.
        const QString message = fehlerVon([&] { IniFile ini(path(name)); });
        EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
        EXPECT_GT(message.size(), prefix.size()) << "no reason given";
    }
    EXPECT_TRUE(QFileInfo(path("ordner.ini")).isDir());
    EXPECT_EQ(fixtures::bytes(path("unlesbar.ini")), QByteArray("[S]\r\na=1\r\n"));
}

// A line break would split the line; a NUL cuts it short for every reader that stops there, so a
// plan row would lose its cells after it.
TEST_F(IniFileTest, ALineBreakOrANulInANameOrValueIsRefusedAndNothingIsWritten)
{
    const QByteArray before = "[S]\r\na=1\r\n";
    const QString lineBreak = "einen Zeilenumbruch";
    const QString nul = "ein Nullzeichen";
    const QChar nulChar(0);
    const struct
    {
        const char* what;
        QString section;
        QString key;
        QString value;
        // The message shows a line break or NUL in a name as a blank, so "b\nc" appears as "b c".
        QString named; // the key as the message names it, on one line
        QString namedSection;
        QString refused;
    } cases[] = {
        {"LF in a value", "S", "a", "zwei\nZeilen", "a", "S", lineBreak},
        {"CR in a value", "S", "a", "zwei\rZeilen", "a", "S", lineBreak},
        {"CR LF in a new key's value", "S", "neu", "x\r\n[T]", "neu", "S", lineBreak},
        {"LF in a key", "S", "b\nc", "1", "b c", "S", lineBreak},
        {"CR in a section", "S\rT", "a", "1", "a", "S T", lineBreak},
        {"a break at the end", "S", "a", "1\r\n", "a", "S", lineBreak},
        {"NUL in a value", "S", "a", "Rack" + QString(nulChar) + "12", "a", "S", nul},
        {"NUL at the end of a new key's value", "S", "neu", "x" + QString(nulChar), "neu", "S", nul},
        {"NUL in a key", "S", "b" + QString(nulChar) + "c", "1", "b c", "S", nul},
        {"NUL in a section", QString(nulChar) + "S", "a", "1", "a", " S", nul},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::write(path("f.ini"), before);
        IniFile ini(path("f.ini"));
        // The refused write must leave the object unmodified and the old value readable, so the
        // later save writes nothing at all.
        EXPECT_EQ(
            fehlerVon([&] { ini.writeString(c.section, c.key, c.value); }),
            QStringLiteral("Der Eintrag %1 im Abschnitt %2 von %3 enthält %4 und wird nicht geschrieben.")
                .arg(c.named, c.namedSection, path("f.ini"), c.refused));
        EXPECT_FALSE(ini.isModified());
        EXPECT_EQ(ini.readString("S", "a"), "1");
        ini.save();
        EXPECT_EQ(fixtures::bytes(path("f.ini")), before);
    }
}

TEST_F(IniFileTest, EraseSectionTakesEveryRepeatedSection)
{
    fixtures::write(path("f.ini"), "[Projekt_Grid]\r\nGridzeile1=neu\r\n\r\n[T]\r\nt=1\r\n\r\n"
                                   "[projekt_grid]\r\nGridzeile1=alt\r\nGridzeile2=alt\r\n");
    IniFile ini(path("f.ini"));
    // Only the first of the two case-equal sections is read, so a key found only in the second one
    // is missing.
    EXPECT_EQ(ini.readString("Projekt_Grid", "Gridzeile2", "fehlt"), "fehlt") << "the first section counts";
    ini.eraseSection("Projekt_Grid");
    ini.writeString("Projekt_Grid", "Gridzeile1", "neu");
    ini.save();
    // Both old sections are gone. The new one is appended after T, whose trailing empty line
    // already separates it, so no second empty line is added.
    EXPECT_EQ(fixtures::bytes(path("f.ini")),
              QByteArray("[T]\r\nt=1\r\n\r\n[Projekt_Grid]\r\nGridzeile1=neu\r\n"));
}

TEST_F(IniFileTest, SectionLookUpStaysRightThroughEraseAppendAndClear)
{
    fixtures::write(path("f.ini"), "[B]\r\nb=1\r\n[A]\r\na=1\r\n[C]\r\nc=1\r\n[a]\r\na=2\r\n");
    IniFile ini(path("f.ini"));
    // "[A]" and "[a]" are one name, and the lookup finds the first of them.
    EXPECT_EQ(ini.readString("a", "A"), "1");

    // Every section behind the erased one moves up; each name must still find its own.
    ini.eraseSection("b");
    EXPECT_EQ(ini.readString("A", "a"), "1");
    EXPECT_EQ(ini.readString("C", "c"), "1");
    EXPECT_EQ(ini.readSections(), QStringList({"A", "C"}));

    ini.writeString("D", "d", "4");
    // "d" finds the "D" section created by the line before, so both keys land in it.
    ini.writeString("d", "e", "5");
    ini.writeString("C", "c", "3");
    EXPECT_EQ(ini.readSection("D"), QStringList({"d", "e"}));
    ini.save();
    EXPECT_EQ(fixtures::bytes(path("f.ini")),
              QByteArray("[A]\r\na=1\r\n[C]\r\nc=3\r\n[a]\r\na=2\r\n\r\n[D]\r\nd=4\r\ne=5\r\n"));

    ini.clear();
    EXPECT_FALSE(ini.sectionExists("A"));
    EXPECT_FALSE(ini.sectionExists("D"));
    ini.writeString("A", "x", "1");
    // After a clear, both spellings go into the one section named as first written, "[A]".
    ini.writeString("a", "y", "2");
    ini.save();
    EXPECT_EQ(fixtures::bytes(path("f.ini")), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
}
