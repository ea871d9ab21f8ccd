#include "gui/workspace/Vorlauf.h"
#include "core/plan/Projekt.h"
#include "gui/workspace/Hauptfenster.h"
#include "platform/Form.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A main window that records what the start-up asks of it.
class FakeHauptfenster : public Hauptfenster
{
public:
    platform::Form& fenster() override { return form; }
    void gitterAuslegen() override { schritte << "Gitter"; }
    void stammdatenLaden() override { schritte << "Stammdaten"; }
    void projektdatenSeiteZeigen() override {}
    void Projekt_holen_und_alle_Felder_fuellen(const QString&) override {}
    void neuerProjektanfang() override {}

    platform::Form form;
    QStringList schritte;
};

// Every entry below a folder with its size, so a test can tell that nothing changed.
QStringList baum(const QString& wurzel)
{
    QStringList eintraege;
    QDirIterator it(wurzel, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        eintraege << QDir(wurzel).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "") + ' ' +
                         QString::number(it.fileInfo().isDir() ? 0 : it.fileInfo().size()) + ' ' +
                         it.fileInfo().lastModified().toString(Qt::ISODateWithMs);
    }
    eintraege.sort();
    return eintraege;
}

class VorlaufTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Vorlauf::pfadeZuruecksetzen();
        platform::resetTerminationForTests();
        haupt.form.setObjectName("FProjektplan");
    }
    void TearDown() override { Vorlauf::pfadeZuruecksetzen(); }

    QString programm() const { return tmp.path(); }

    QTemporaryDir tmp;
    ScopedDialogs dialoge;
    FakeHauptfenster haupt;
    Projekt projekt{Vorlauf::pfade};
    TFVorlauf vorlauf{haupt, projekt};
};

TEST_F(VorlaufTest, PathsFollowTheProgramFolder)
{
    Vorlauf::pfadeSetzen("/opt/tarvik");
    EXPECT_EQ(Vorlauf::Dir, "/opt/tarvik/");
    EXPECT_EQ(Vorlauf::Hauptverz, "/opt/tarvik/");
    EXPECT_EQ(Vorlauf::Verz, "/opt/tarvik/DatProj");
    EXPECT_EQ(Vorlauf::cat_Verz, "/opt/tarvik/DatProj/cat");
    EXPECT_EQ(Vorlauf::Projekte_verz, "/opt/tarvik/DatProj/Projekte/");
    EXPECT_EQ(Vorlauf::Einstellung_Pfad, "/opt/tarvik/DatProj/Einstellungen/Einstellungen");
    EXPECT_EQ(Vorlauf::Stammdaten_Pfad, "/opt/tarvik/DatProj/Einstellungen/Stammdaten");
    EXPECT_EQ(Vorlauf::Anhang_uebergeordnete_Dokus_Verz, "/opt/tarvik/DatProj/Dokumente/uebergeordnete");
    EXPECT_EQ(Vorlauf::Master_TechnikRaum_Pfad, "/opt/tarvik/DatProj/cat/Massn_Technikraum");
    EXPECT_FALSE(Vorlauf::Dir.contains('\\'));
}

TEST_F(VorlaufTest, CatalogueFilesAreFoundWhateverTheirCase)
{
    QDir(programm()).mkpath("DatProj/cat");
    fixtures::write(programm() + "/DatProj/cat/MASSN_ALLGEMEIN", ";ISMS.1 Sicherheitsmanagement;;\r\n");
    Vorlauf::pfadeSetzen(programm());
    EXPECT_EQ(Vorlauf::Master_Allgemein_Pfad, programm() + "/DatProj/cat/MASSN_ALLGEMEIN");
    EXPECT_EQ(Vorlauf::Master_System_Pfad, programm() + "/DatProj/cat/Massn_System");
}

TEST_F(VorlaufTest, FirstStartBuildsTheFolderTreeAndShowsTheMainWindow)
{
    for (bool mitCat : {true, false}) {
        SCOPED_TRACE(mitCat ? "cat present" : "no DatProj at all");
        QTemporaryDir programmOrdner;
        if (mitCat)
            QDir(programmOrdner.path()).mkpath("DatProj/cat");
        dialoge->onModal([](platform::Form& f) {
            EXPECT_EQ(f.objectName(), "FProjektplan");
            return 0;
        });
        haupt.schritte.clear();

        EXPECT_EQ(vorlauf.FormShow(programmOrdner.path()), 0);

        QStringList erwartet = {"DatProj/ 0",
                                "DatProj/Dokumente/ 0",
                                "DatProj/Dokumente/uebergeordnete/ 0",
                                "DatProj/Einstellungen/ 0",
                                "DatProj/Einstellungen/Einstellungen 0",
                                "DatProj/KelTemp/ 0",
                                "DatProj/Projekte/ 0"};
        if (mitCat)
            erwartet << "DatProj/cat/ 0";
        erwartet.sort();
        QStringList gefunden;
        for (const QString& e : baum(programmOrdner.path()))
            gefunden << e.section(' ', 0, 1);
        EXPECT_EQ(gefunden, erwartet);
        EXPECT_EQ(haupt.schritte, (QStringList{"Gitter", "Stammdaten"}));
        EXPECT_EQ(dialoge->texts("modal"), QStringList{"FProjektplan"});
        dialoge->clear();
    }
}

TEST_F(VorlaufTest, StartWithEverythingPresentTouchesNothing)
{
    dialoge->onModal([](platform::Form&) { return 0; });
    ASSERT_EQ(vorlauf.FormShow(programm()), 0);
    fixtures::write(Vorlauf::Einstellung_Pfad, "[Projektdaten]\r\nS_Letztes_bearbeitete_Projekt=Rathaus\r\n");
    const QStringList vorher = baum(programm());

    dialoge->onModal([](platform::Form&) { return 0; });
    EXPECT_EQ(vorlauf.FormShow(programm()), 0);
    EXPECT_EQ(baum(programm()), vorher);
}

TEST_F(VorlaufTest, FolderThatCannotBeMadeEndsTheProgramWithAnError)
{
    // A file standing where the projects folder belongs: the folders before it stay made.
    QDir(programm()).mkpath("DatProj");
    fixtures::write(programm() + "/DatProj/Projekte", "kein Ordner");

    EXPECT_NE(vorlauf.FormShow(programm()), 0);

    EXPECT_EQ(dialoge->texts("error"), QStringList{"E/A-Fehler 183"});
    EXPECT_TRUE(dialoge->texts("modal").isEmpty()) << "the main window is not shown";
    EXPECT_TRUE(haupt.schritte.isEmpty());
    EXPECT_TRUE(QFileInfo(programm() + "/DatProj/KelTemp").isDir());
    EXPECT_FALSE(QFileInfo::exists(programm() + "/DatProj/Einstellungen"));
}

TEST_F(VorlaufTest, SettingsFileThatCannotBeMadeEndsTheProgramWithAnError)
{
    QDir(programm()).mkpath("DatProj/Einstellungen/Einstellungen");
    EXPECT_NE(vorlauf.FormShow(programm()), 0);
    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error")[0].startsWith(
        "Datei \"" + programm() + "/DatProj/Einstellungen/Einstellungen\" kann nicht erstellt werden."));
    EXPECT_TRUE(dialoge->texts("modal").isEmpty());
}

class ProjektPfadeTest : public VorlaufTest
{
protected:
    void SetUp() override
    {
        VorlaufTest::SetUp();
        Vorlauf::pfadeSetzen(programm());
        Vorlauf::arbeitsbereichAnlegen();
    }
};

TEST_F(ProjektPfadeTest, OpeningAProjectMakesItsNotesFolderAndMissingPlans)
{
    const QString ordner = Vorlauf::Projekte_verz + "Rathaus";
    QDir().mkpath(ordner);
    fixtures::write(ordner + "/Allgemeinplan", "[Projekt_Grid]\r\nGridzeile1=1,A.1,x\r\n");
    fixtures::write(ordner + "/Projektdaten", "[Projekt]\r\nBezeichnung=Rathaus\r\n");
    fixtures::write(ordner + "/Standorteplan", "[Projekt_Grid]\r\n");
    Vorlauf::Aktuelles_Projekt_Verz = ordner;

    projekt.Projekt_Pfade_setzen("Rathaus");

    EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, ordner + "/Allgemeinplan");
    EXPECT_EQ(Vorlauf::Anwender_server_Pfad, ordner + "/Anwender_Serverplan");
    EXPECT_EQ(Vorlauf::Anwender_Infra_Pfad, ordner + "/Anwender_Infraplan");
    EXPECT_EQ(Vorlauf::Alle_Memos_Verz, ordner + "/Memos/");
    EXPECT_TRUE(QFileInfo(ordner + "/Memos").isDir());
    for (const char* leer : {"Serverplan", "Anwender_Serverplan", "Anwender_Infraplan"})
        EXPECT_EQ(QFileInfo(ordner + '/' + leer).size(), 0) << leer;
    EXPECT_EQ(fixtures::bytes(ordner + "/Standorteplan"), "[Projekt_Grid]\r\n");
    EXPECT_EQ(fixtures::bytes(ordner + "/Allgemeinplan"), "[Projekt_Grid]\r\nGridzeile1=1,A.1,x\r\n");
    EXPECT_EQ(haupt.form.windowTitle(), "TARVIK     Projekt:  Rathaus");
}

TEST_F(ProjektPfadeTest, CaptionShowsANameWithBlanksUnchanged)
{
    QDir().mkpath(Vorlauf::Projekte_verz + "Neues Rathaus 2");
    Vorlauf::Aktuelles_Projekt_Verz = Vorlauf::Projekte_verz + "Neues Rathaus 2";
    projekt.Projekt_Pfade_setzen("Neues Rathaus 2");
    EXPECT_EQ(haupt.form.windowTitle(), "TARVIK     Projekt:  Neues Rathaus 2");
}

TEST_F(ProjektPfadeTest, AProjectFolderThatIsThereOpensThoughItsNameIsAWindowsDevice)
{
    // No new project can take such a name, but a data folder copied from elsewhere may hold one.
    for (const QString name : {"AUX", "con.txt", "LPT1"}) {
        SCOPED_TRACE(name.toStdString());
        const QString ordner = Vorlauf::Projekte_verz + name;
        ASSERT_TRUE(QDir().mkpath(ordner));
        Vorlauf::Aktuelles_Projekt_Verz = ordner;
        EXPECT_EQ(fehlerVon([&] { projekt.Projekt_Pfade_setzen(name); }), KeinFehler);
        EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, ordner + "/Allgemeinplan");
        EXPECT_TRUE(QFileInfo(ordner + "/Memos").isDir());
        EXPECT_EQ(haupt.form.windowTitle(), "TARVIK     Projekt:  " + name);
    }
}

TEST_F(ProjektPfadeTest, ProjectFolderThatIsNotThereChangesNoPathAndMakesNothing)
{
    QDir().mkpath(Vorlauf::Projekte_verz + "Alt");
    Vorlauf::Aktuelles_Projekt_Verz = Vorlauf::Projekte_verz + "Alt";
    projekt.Projekt_Pfade_setzen("Alt");
    const QString alterPlan = Vorlauf::Allgemeinplan_Pfad;
    QDir().mkpath(tmp.path() + "/draussen");

    const struct
    {
        QString verz;
        QString fehler;
    } faelle[] = {
        {Vorlauf::Projekte_verz + "Weg", "E/A-Fehler 3"},
        {Vorlauf::Projekte_verz + "..", "E/A-Fehler 123"},
        {Vorlauf::Projekte_verz + "../../draussen", "E/A-Fehler 3"},
        {tmp.path() + "/draussen", "E/A-Fehler 3"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.verz.toStdString());
        Vorlauf::Aktuelles_Projekt_Verz = fall.verz;
        EXPECT_EQ(fehlerVon([&] { projekt.Projekt_Pfade_setzen("X"); }), fall.fehler);
        EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, alterPlan);
    }
    EXPECT_FALSE(QFileInfo::exists(Vorlauf::Projekte_verz + "Weg"));
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/draussen/Memos"));
    EXPECT_EQ(haupt.form.windowTitle(), "TARVIK     Projekt:  Alt");
}

} // namespace
