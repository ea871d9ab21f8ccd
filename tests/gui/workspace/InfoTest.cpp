/*
 * Checks that three entries of the main window's menu each open their window modally through the
 * scripted dialog seam. Each test first registers an onModal script and then triggers the menu
 * action. The script checks that the form is the instance the program holds, shows it and checks
 * its title, texts and layout. It then leaves the window the way a user would and returns the
 * form's result. After the trigger, the test checks which dialog kinds and window names were
 * recorded. The Menue fixture binds references to the windows in programm.alle, so the identity
 * checks compare addresses.
 */
#include "gui/workspace/Info.h"

#include "gui/documents/CockpitAnhang.h"
#include "gui/plan/Projektplan.h"
#include "gui/workspace/Updater.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/SpeedButton.h"
#include "support/Benutzer.h"
#include "support/ProgrammOrdner.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window with the windows its menu opens, made as the program makes them.
class Menue : public ProgrammOrdner
{
protected:
    // References rather than copies, so the scripts can compare the address of the form the seam
    // passes in with the program's own window.
    TFInfo& info = programm.alle.info;
    TFUpdater& updater = programm.alle.updater;
    TFCockpitAnhang& dokumente = programm.alle.cockpitAnhang;
};

TEST_F(Menue, InfoShowsTheAboutBoxWithTheInstalledVersion)
{
    ASSERT_TRUE(fenster.Info1->isVisible());
    ASSERT_TRUE(fenster.Info1->isEnabled());
    dialoge->onModal([&](platform::Form& f) {
        EXPECT_EQ(&f, &info);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.windowTitle(), "Information");
        EXPECT_EQ(info.closeBox(), platform::Form::CloseBox::Normal) << "closed with its close box";
        // The about box has no button at all; its own close box is the only way out.
        EXPECT_TRUE(info.findChildren<QPushButton*>().isEmpty());
        EXPECT_EQ(info.Produktname->text(), "TARVIK");
        EXPECT_EQ(info.Versionstitel->text() + info.LabelVersion->text(), "Version: 5.1.1");
        // Compares geometry, not only text: the version number stands to the right of its title,
        // and both stand below the product name.
        EXPECT_LT(info.Versionstitel->geometry().right(), info.LabelVersion->geometry().left());
        EXPECT_GT(info.Versionstitel->geometry().top(), info.Produktname->geometry().bottom());
        f.close();
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });

    // The script above runs inside this call, so by the time it returns the seam has recorded the
    // modal opening checked below.
    fenster.Info1->trigger();

    EXPECT_EQ(dialoge->kinds(), QStringList{"modal"});
    EXPECT_EQ(dialoge->texts("modal"), QStringList{"FInfo"});
}

TEST_F(Menue, UpdaterOpensTheUpdateWindowShowingTheInstalledVersion)
{
    ASSERT_TRUE(fenster.Updater1->isVisible());
    ASSERT_TRUE(fenster.Updater1->isEnabled());
    dialoge->onModal([&](platform::Form& f) {
        EXPECT_EQ(&f, &updater);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.windowTitle(), "Updater");
        EXPECT_EQ(updater.jetzige_Version->text(), "5.1.1");
        EXPECT_EQ(updater.Panel3->text(), "");
        // Only "Fertig" leaves it.
        QTest::keyClick(&f, Qt::Key_Escape);
        // Neither the Escape key nor close() hides the window, as the next check shows.
        f.close();
        EXPECT_TRUE(f.isVisible());
        // A real mouse click on the button is the one path that hides it.
        QTest::mouseClick(updater.Fertig, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });

    fenster.Updater1->trigger();

    EXPECT_EQ(dialoge->texts("modal"), QStringList{"FUpdater"});
    EXPECT_EQ(dialoge->kinds(), QStringList{"modal"});
}

TEST_F(Menue, DocumentManagementOpensTheDocumentsWindowOnTheStoreFolder)
{
    ASSERT_TRUE(fenster.DokumentenVerwaltung1->isEnabled());
    dialoge->onModal([&](platform::Form& f) {
        EXPECT_EQ(&f, &dokumente);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        // Both paths are built from Vorlauf's folders, so the window opens on the program folder
        // set up by the fixture.
        EXPECT_EQ(dokumente.ablage(), Vorlauf::Anhang_uebergeordnete_Dokus_Verz);
        EXPECT_EQ(dokumente.poolDatei(), Vorlauf::Anhang_Verz + "/Uebergeordnete_Dokus_Pool.ANH");
        benutzer::klicken(dokumente.zurueck);
        return f.result();
    });

    fenster.DokumentenVerwaltung1->trigger();

    EXPECT_EQ(dialoge->texts("modal"), QStringList{"FCockpitAnhang"});
}

} // namespace
