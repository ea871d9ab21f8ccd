#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "support/Benutzer.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using platform::Dialogs;
using platform::Form;
using platform::QtDialogs;

namespace {

void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList buttonTexts(const QMessageBox* box)
{
    QStringList texts;
    for (const QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

QAbstractButton* buttonWithText(const QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

class CountingForm : public Form
{
public:
    explicit CountingForm(const QString& name) { setObjectName(name); }
    int activations = 0;

protected:
    void activated() override { ++activations; }
};

} // namespace

TEST(DialogSeam, ScopedDialogsInstallsAndRestoresThePreviousImplementation)
{
    Dialogs* before = &platform::dialogs();
    EXPECT_NE(dynamic_cast<QtDialogs*>(before), nullptr);
    {
        ScopedDialogs outer;
        EXPECT_EQ(&platform::dialogs(), &*outer);
        {
            ScopedDialogs inner;
            EXPECT_EQ(&platform::dialogs(), &*inner);
            platform::dialogs().showMessage(QStringLiteral("innen"));
            EXPECT_EQ(inner->texts(QStringLiteral("message")), QStringList{QStringLiteral("innen")});
        }
        EXPECT_EQ(&platform::dialogs(), &*outer);
        EXPECT_TRUE(outer->calls().empty());
    }
    EXPECT_EQ(&platform::dialogs(), before);
}

TEST(DialogSeam, ScriptedDialogsRecordsCallsInOrderAndAnswersFromItsQueues)
{
    ScopedDialogs d;
    d->answerConfirm(true);
    d->answerConfirm(false);
    d->answerConfirm(true);
    d->answerFile(QStringLiteral("/daten/a.prj"));
    d->answerFile(QString());
    d->answerFiles({QStringLiteral("/x/1.txt"), QStringLiteral("/x/2.txt")});
    d->answerDirectory(QStringLiteral("/daten"));
    d->answerPrinter(true);
    d->answerPrinterChoice(QString());
    d->setPrinterNames({QStringLiteral("Büro")});
    d->setAssociatedProgram(QStringLiteral("/usr/bin/viewer"));
    d->setShellOpenResult(false);

    Dialogs& seam = platform::dialogs();
    QPrinter printer;
    EXPECT_TRUE(seam.confirm(QStringLiteral("Löschen?")));
    seam.showMessage(QStringLiteral("Fertig."));
    EXPECT_FALSE(seam.confirm(QStringLiteral("Speichern?")));
    EXPECT_TRUE(seam.confirmDestructive(QStringLiteral("Entfernen?")));
    EXPECT_EQ(
        seam.openFileName(QStringLiteral("Öffnen"), QStringLiteral("/daten"), QStringLiteral("P|*.prj")),
        QStringLiteral("/daten/a.prj"));
    EXPECT_EQ(seam.saveFileName(QStringLiteral("Sichern"), QStringLiteral("/daten"), QString()), QString());
    EXPECT_EQ(seam.openFileNames(QStringLiteral("Import"), QString(), QString()),
              (QStringList{QStringLiteral("/x/1.txt"), QStringLiteral("/x/2.txt")}));
    EXPECT_EQ(seam.selectDirectory(QStringLiteral("Ordner"), QString()), QStringLiteral("/daten"));
    EXPECT_TRUE(seam.printerSetup(printer));
    EXPECT_EQ(seam.printerNames(), QStringList{QStringLiteral("Büro")});
    EXPECT_EQ(seam.choosePrinter(printer), QString());
    seam.showError(QStringLiteral("Kaputt"));
    seam.beep();
    EXPECT_FALSE(seam.shellOpen(QStringLiteral("https://example.org")));
    EXPECT_EQ(seam.associatedProgram(QStringLiteral("/daten/a.pdf")), QStringLiteral("/usr/bin/viewer"));
    EXPECT_TRUE(seam.shellPrintTo(QStringLiteral("/daten/a.pdf"), QStringLiteral("Büro")));

    EXPECT_EQ(d->kinds(),
              (QStringList{"confirm", "message", "confirm", "confirmDestructive", "openFile", "saveFile",
                           "openFiles", "selectDirectory", "printerSetup", "printerNames", "choosePrinter",
                           "error", "beep", "shellOpen", "associatedProgram", "printTo"}));
    EXPECT_EQ(d->texts(QStringLiteral("confirm")),
              (QStringList{QStringLiteral("Löschen?"), QStringLiteral("Speichern?")}));
    EXPECT_EQ(d->texts(QStringLiteral("confirmDestructive")), QStringList{QStringLiteral("Entfernen?")});
    EXPECT_EQ(d->calls().at(4).details, (QStringList{QStringLiteral("/daten"), QStringLiteral("P|*.prj")}));
    EXPECT_EQ(d->calls().back().details, QStringList{QStringLiteral("Büro")});
    d->clear();
    EXPECT_TRUE(d->calls().empty());
}

TEST(DialogSeam, ACallWithNothingQueuedFailsTheTestAndAnswersNoOrCancel)
{
    struct Case
    {
        const char* expectedFailure;
        std::function<bool(Dialogs&)> callGivesNegativeAnswer;
    };
    const Case cases[] = {
        {"confirm \"Löschen?\"", [](Dialogs& s) { return !s.confirm(QStringLiteral("Löschen?")); }},
        {"confirmDestructive \"Entfernen?\"",
         [](Dialogs& s) { return !s.confirmDestructive(QStringLiteral("Entfernen?")); }},
        {"openFile \"Öffnen\"",
         [](Dialogs& s) { return s.openFileName(QStringLiteral("Öffnen"), {}, {}).isEmpty(); }},
        {"openFiles \"Import\"",
         [](Dialogs& s) { return s.openFileNames(QStringLiteral("Import"), {}, {}).isEmpty(); }},
        {"saveFile \"Sichern\"",
         [](Dialogs& s) { return s.saveFileName(QStringLiteral("Sichern"), {}, {}).isEmpty(); }},
        {"selectDirectory \"Ordner\"",
         [](Dialogs& s) { return s.selectDirectory(QStringLiteral("Ordner"), {}).isEmpty(); }},
        {"printerSetup",
         [](Dialogs& s) {
             QPrinter printer;
             return !s.printerSetup(printer);
         }},
        {"choosePrinter",
         [](Dialogs& s) {
             QPrinter printer;
             return s.choosePrinter(printer).isEmpty();
         }},
        {"modal \"Massnahmen\"",
         [](Dialogs& s) {
             CountingForm form(QStringLiteral("Massnahmen"));
             return s.showModal(form) == 0 && form.activations == 0 && !form.isShowingModally();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedFailure);
        ScriptedDialogs scripted;
        bool negative = false;
        EXPECT_NONFATAL_FAILURE(negative = c.callGivesNegativeAnswer(scripted), c.expectedFailure);
        EXPECT_TRUE(negative);
    }
}

TEST(DialogSeam, AnswersLeftOverAtTheEndFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs scripted;
            scripted.answerConfirm(true);
            scripted.onModal([](Form&) { return 1; });
        },
        "2 unused answer(s)");
}

TEST(DialogSeam, ScriptedModalShowingActivatesFirstAndEndsAfterTheScript)
{
    platform::resetTerminationForTests();
    ScopedDialogs d;
    CountingForm outer(QStringLiteral("Aussen"));
    CountingForm inner(QStringLiteral("Innen"));
    d->onModal([&](Form& form) {
        EXPECT_EQ(&form, &outer);
        EXPECT_TRUE(form.isShowingModally());
        EXPECT_EQ(outer.activations, 1);
        EXPECT_EQ(inner.showModal(), 7);
        EXPECT_TRUE(form.isShowingModally());
        return 3;
    });
    d->onModal([&](Form& form) {
        EXPECT_EQ(&form, &inner);
        EXPECT_EQ(inner.activations, 1);
        return 7;
    });
    EXPECT_EQ(outer.showModal(), 3);
    EXPECT_FALSE(outer.isShowingModally());
    EXPECT_FALSE(inner.isShowingModally());
    EXPECT_EQ(d->texts(QStringLiteral("modal")),
              (QStringList{QStringLiteral("Aussen"), QStringLiteral("Innen")}));
}

TEST(DialogSeam, ScriptedModalShowingEndsWithZeroOnceTerminating)
{
    platform::resetTerminationForTests();
    const auto reset = qScopeGuard([] { platform::resetTerminationForTests(); });
    ScopedDialogs d;
    CountingForm form(QStringLiteral("Ende"));
    d->onModal([](Form&) {
        platform::terminateApplication(4);
        return 5;
    });
    EXPECT_EQ(form.showModal(), 0);
    EXPECT_TRUE(platform::terminating());
    EXPECT_EQ(platform::terminationExitCode(), 4);

    // No window comes up any more: no script runs and nothing is recorded.
    d->clear();
    EXPECT_EQ(form.showModal(), 0);
    EXPECT_TRUE(d->calls().empty());
    EXPECT_EQ(form.activations, 1);
}

TEST(FileFilter, OldFiltersBecomeQtFilters)
{
    struct Case
    {
        const char* old;
        const char* qt;
    };
    const Case cases[] = {
        {"Textdateien|*.txt", "Textdateien (*.txt)"},
        {"Projekte|*.prj|Alle Dateien|*.*", "Projekte (*.prj);;Alle Dateien (*)"},
        {"Tabellen|*.csv;*.txt", "Tabellen (*.csv *.txt)"},
        {"Tabellen|*.csv; *.txt;", "Tabellen (*.csv *.txt)"},
        {"Textdateien (*.txt)|*.txt", "Textdateien (*.txt)"},
        {"Tabellen (*.csv;*.txt)|*.csv;*.txt", "Tabellen (*.csv *.txt)"},
        {"Bilder (Bitmaps)|*.bmp", "Bilder (Bitmaps) (*.bmp)"},
        {"|*.dat", "*.dat"},
        {"Texte|*.txt|Rest", "Texte (*.txt)"},
        {"Leer||Texte|*.txt", "Texte (*.txt)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::qtFileFilter(QString::fromUtf8(c.old)), QString::fromUtf8(c.qt)) << c.old;
}

// A desktop of its own in a temporary folder: xdg-mime answers from a file, desktop files lie
// below XDG_DATA_HOME, programs in a folder put first on PATH.
class AssociatedProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir root(m_dir.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("data/applications/tarvik-sub")));
        writeFile(path("bin/xdg-mime"),
                  "#!/bin/sh\n"
                  "[ \"$#\" = 3 ] && [ \"$1\" = query ] && [ \"$2\" = default ] && [ \"$3\" = text/plain ] "
                  "|| exit 1\n"
                  "cat \"$(dirname \"$0\")/answer\"\n",
                  true);
        writeFile(path("bin/tarvik-viewer"), "#!/bin/sh\n", true);
        writeFile(path("document.txt"), "Hallo\n");
        writeFile(path("bild.png"), "\x89PNG\r\n\x1a\n");
        m_path = std::make_unique<ScopedEnv>("PATH", QFile::encodeName(path("bin")) + ':' + qgetenv("PATH"));
        m_dataHome = std::make_unique<ScopedEnv>("XDG_DATA_HOME", QFile::encodeName(path("data")));
    }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScopedEnv> m_path;
    std::unique_ptr<ScopedEnv> m_dataHome;
};

TEST_F(AssociatedProgram, FollowsTheDefaultApplicationToItsProgram)
{
    QDir(path(QString())).mkpath(QStringLiteral("Mein Programm"));
    writeFile(path("Mein Programm/viewer"), "#!/bin/sh\n", true);
    struct Case
    {
        const char* name;
        const char* answer;
        const char* desktopFile;
        QString exec;
        QString expected;
    };
    const Case cases[] = {
        {"plain", "tarvik-viewer.desktop\n", "tarvik-viewer.desktop", "tarvik-viewer %f",
         path("bin/tarvik-viewer")},
        {"quoted path with a blank", "tarvik-viewer.desktop\n", "tarvik-viewer.desktop",
         QStringLiteral("\"%1\" --neu %U").arg(path("Mein Programm/viewer")), path("Mein Programm/viewer")},
        {"id of a file in a subfolder", "tarvik-sub-viewer.desktop\n", "tarvik-sub/viewer.desktop",
         "tarvik-viewer", path("bin/tarvik-viewer")},
        {"program not installed", "tarvik-viewer.desktop\n", "tarvik-viewer.desktop", "gibt-es-nicht %f",
         QString()},
        {"desktop file missing", "tarvik-fehlt.desktop\n", "tarvik-viewer.desktop", "tarvik-viewer",
         QString()},
        {"no default application", "", "tarvik-viewer.desktop", "tarvik-viewer", QString()},
    };
    QtDialogs qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("bin/answer"), c.answer);
        const QString desktopFile = path(QStringLiteral("data/applications/") + c.desktopFile);
        writeFile(desktopFile, "[Desktop Entry]\nType=Application\nName=Betrachter\nExec=" + c.exec.toUtf8() +
                                   "\n\n[Desktop Action neu]\nExec=falsch\n");
        EXPECT_EQ(qt.associatedProgram(path("document.txt")), c.expected);
        QFile::remove(desktopFile);
    }
}

TEST_F(AssociatedProgram, IsEmptyForAMissingFileOrAnotherType)
{
    writeFile(path("bin/answer"), "tarvik-viewer.desktop\n");
    writeFile(path("data/applications/tarvik-viewer.desktop"), "[Desktop Entry]\nExec=tarvik-viewer\n");
    QtDialogs qt;
    ASSERT_EQ(qt.associatedProgram(path("document.txt")), path("bin/tarvik-viewer"));
    EXPECT_EQ(qt.associatedProgram(path("fehlt.txt")), QString());
    EXPECT_EQ(qt.associatedProgram(path("bild.png")), QString());
}

TEST_F(AssociatedProgram, PrintToHandsTheFileToLpWithoutAShell)
{
    writeFile(path("bin/lp"),
              "#!/bin/sh\n"
              "out=\"$(dirname \"$0\")/lp-args\"\n"
              "printf '%s\\n' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n"
              "case \"$*\" in *abgelehnt*) echo 'lp: Drucker nicht bereit' >&2; exit 1;; esac\n",
              true);
    writeFile(path("abgelehnt.txt"), "Abgelehnt\n");
    writeFile(path("-liste.txt"), "Liste\n");
    const QString oldCurrent = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });
    ASSERT_TRUE(QDir::setCurrent(path(QString())));
    struct Case
    {
        QString file;
        QString printer;
        QByteArray arguments;
    };
    const Case cases[] = {
        {path("document.txt"), QStringLiteral("Büro; rm -rf $HOME"),
         "-d\nBüro; rm -rf $HOME\n" + QFile::encodeName(path("document.txt")) + '\n'},
        {QStringLiteral("-liste.txt"), QString(), QFile::encodeName(path("-liste.txt")) + '\n'},
    };
    QtDialogs qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QFile::remove(path("bin/lp-args"));
        ASSERT_TRUE(qt.shellPrintTo(c.file, c.printer));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("bin/lp-args")); }, 5000));
        EXPECT_EQ(readFile(path("bin/lp-args")), c.arguments);
    }
    EXPECT_FALSE(qt.shellPrintTo(path("fehlt.txt"), QStringLiteral("Büro")));
    EXPECT_FALSE(qt.shellPrintTo(path("bin"), QStringLiteral("Büro")));
    EXPECT_FALSE(qt.shellPrintTo(path("abgelehnt.txt"), QStringLiteral("Büro")))
        << "the print service refused the file";
}

TEST(QtPrintDialog, ChoosingAPrinterOffersThePrintServicesPrintersOnlyAndNeverAFile)
{
    QtDialogs qt;
    EXPECT_EQ(qt.printerNames(), QPrinterInfo::availablePrinterNames());
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        // Left in PDF output by an earlier print: accepting it still names no printer.
        QPrinter printer;
        printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("tarvik-nie.pdf")));
        QStringList offered = {QStringLiteral("nothing shown")};
        benutzer::wennDialogErscheint<QPrintDialog>([&](QPrintDialog* dialog) {
            EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
            const auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            offered.clear();
            for (int i = 0; i < printers->count(); ++i) {
                if (!printers->itemText(i).isEmpty())
                    offered << printers->itemText(i);
            }
            accept ? dialog->accept() : dialog->reject();
        });
        const QString chosen = qt.choosePrinter(printer);
        if (accept)
            EXPECT_TRUE(chosen.isEmpty() || QPrinterInfo::availablePrinterNames().contains(chosen))
                << chosen.toStdString();
        else
            EXPECT_EQ(chosen, QString());
        EXPECT_EQ(offered, QPrinterInfo::availablePrinterNames());
    }
}

TEST(QtMessageBoxes, NoticeAndErrorCarryTheProgramTitleAndAnOkButton)
{
    struct Case
    {
        const char* name;
        std::function<void(QtDialogs&, const QString&)> show;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"notice", [](QtDialogs& qt, const QString& text) { qt.showMessage(text); }, QMessageBox::NoIcon},
        {"error", [](QtDialogs& qt, const QString& text) { qt.showError(text); }, QMessageBox::Critical},
    };
    QtDialogs qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        benutzer::wennBoxErscheint([&](QMessageBox* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("TarVik"));
            EXPECT_EQ(box->text(), QStringLiteral("Datei gespeichert."));
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(buttonTexts(box), QStringList{QStringLiteral("OK")});
            QTest::keyClick(box, Qt::Key_Escape);
        });
        c.show(qt, QStringLiteral("Datei gespeichert."));
        EXPECT_TRUE(seen);
    }
}

TEST(QtMessageBoxes, OnlyJaConfirmsTheQuestionAndReturnTakesTheDefault)
{
    struct Question
    {
        const char* name;
        std::function<bool(QtDialogs&, const QString&)> ask;
        bool returnAnswers;
    };
    const Question questions[] = {
        {"question", [](QtDialogs& qt, const QString& text) { return qt.confirm(text); }, true},
        // Return from habit must not delete: "Nein" is the default there.
        {"destructive question",
         [](QtDialogs& qt, const QString& text) { return qt.confirmDestructive(text); }, false},
    };
    struct Case
    {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        std::optional<bool> expected; // none: the question's default
    };
    const Case cases[] = {
        {"Ja", [](QMessageBox* box) { buttonWithText(box, QStringLiteral("Ja"))->click(); }, true},
        {"Nein", [](QMessageBox* box) { buttonWithText(box, QStringLiteral("Nein"))->click(); }, false},
        {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"closed", [](QMessageBox* box) { box->close(); }, false},
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, std::nullopt},
    };
    QtDialogs qt;
    for (const Question& q : questions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(q.name) + ", " + c.name);
            benutzer::wennBoxErscheint([&](QMessageBox* box) {
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Bestätigen"));
                EXPECT_EQ(box->text(), QStringLiteral("Maßnahme löschen?"));
                EXPECT_EQ(buttonTexts(box), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
                if (buttonTexts(box).size() == 2)
                    c.answer(box);
                else
                    box->done(0);
            });
            EXPECT_EQ(q.ask(qt, QStringLiteral("Maßnahme löschen?")), c.expected.value_or(q.returnAnswers));
        }
    }
}
