#include "app/Programmfenster.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/plan/StatistikSeite.h"
#include "gui/printing/Drucken.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Kompendium.h"
#include "support/OffenesProjekt.h"

#include <QAbstractScrollArea>
#include <QChartView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString name(const QWidget* w)
{
    const QString klasse = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? klasse : klasse + " " + w->objectName();
}

// A place as "x,y wxh".
std::string ortText(const QRect& ort)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(ort.x())
        .arg(ort.y())
        .arg(ort.width())
        .arg(ort.height())
        .toStdString();
}

// Whether the control lies in the visible part of a list or grid, which scrolls it.
bool imSichtfeld(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget()) {
        auto* flaeche = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (flaeche && flaeche->viewport() == p)
            return true;
    }
    return false;
}

// Every visible control of the window that does not lie whole inside it, and every scroll bar
// that is needed and cannot be reached; one line each.
QStringList ausserhalb(QWidget& fenster)
{
    QStringList fehler;
    const QRect innen = fenster.rect();
    QList<const QWidget*> draussen;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->window() != &fenster || !w->isVisibleTo(&fenster) || imSichtfeld(w, &fenster))
            continue;
        const QRect ort(w->mapTo(&fenster, QPoint(0, 0)), w->size());
        // A control's parts are named only where the control itself lies inside.
        if (!innen.contains(ort) && !draussen.contains(w->parentWidget()))
            fehler << QStringLiteral("%1 at %2,%3 %4x%5")
                          .arg(name(w))
                          .arg(ort.x())
                          .arg(ort.y())
                          .arg(ort.width())
                          .arg(ort.height());
        if (!innen.contains(ort))
            draussen << w;
        auto* flaeche = qobject_cast<QAbstractScrollArea*>(w);
        if (flaeche == nullptr)
            continue;
        auto* tabelle = qobject_cast<QTableView*>(w);
        for (QScrollBar* leiste : {flaeche->horizontalScrollBar(), flaeche->verticalScrollBar()}) {
            // A grid that scrolls by whole columns has nothing to scroll to when its only column
            // is wider than the grid: that column overflows all the same.
            const bool quer = leiste->orientation() == Qt::Horizontal;
            const bool ueberlaeuft =
                leiste->maximum() > leiste->minimum() ||
                (tabelle && (quer ? tabelle->horizontalHeader()->length() > tabelle->viewport()->width()
                                  : tabelle->verticalHeader()->length() > tabelle->viewport()->height()));
            if (ueberlaeuft && !leiste->isVisibleTo(&fenster))
                fehler << QStringLiteral("%1: its %2 scroll bar is needed and not shown")
                              .arg(name(w), quer ? "horizontal" : "vertical");
        }
    }
    return fehler;
}

// A project "Rathaus" whose general plan is the compendium's, loaded: more rows than the plan
// grid and the chapter list show.
class BildschirmTest : public OffenesProjekt
{
protected:
    BildschirmTest() : OffenesProjekt({}) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        kompendium::planSchreiben(Vorlauf::Allgemeinplan_Pfad, "A", {{"Massn_Allgemein", ""}},
                                  Vorlauf::Alle_Memos_Verz);
        benutzer::klicken(fenster.Allgemein_laden);
    }

    // Makes the shown window as large as a maximised window on a screen of this size.
    static void groesseSetzen(QWidget& w, QSize groesse)
    {
        w.setWindowState(Qt::WindowNoState);
        w.resize(groesse);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == groesse; }));
        QCoreApplication::processEvents();
    }

    // Opens each window shown maximised as the program opens it and runs `pruefen` on it.
    void jedesFenster(const std::function<void(QWidget&, const QString&)>& pruefen)
    {
        const std::pair<QWidget*, const char*> seiten[] = {{fenster.TabSheet3, "plan page"},
                                                           {fenster.TabSheet4, "project data page"},
                                                           {fenster.TabSheet5, "statistics page"},
                                                           {fenster.TabSheet6, "master data page"}};
        for (const auto& [seite, wer] : seiten) {
            if (seite == static_cast<QWidget*>(fenster.TabSheet5))
                fenster.Statistik1->trigger();
            fenster.PageControl1->setCurrentWidget(seite);
            pruefen(fenster, wer);
        }
        fenster.Projektplan1->trigger();

        dialoge->onModal([&](platform::Form& f) {
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            pruefen(f, "filter window");
            f.hide();
            return 0;
        });
        fenster.FilterSortDrucken1->trigger();

        Programmfenster& alle = programm.alle;
        const std::pair<QWidget*, const char*> andere[] = {{&alle.projektVerwaltung, "project management"},
                                                           {&alle.systemStamm, "systems window"},
                                                           {&alle.cockpitAnhang, "documents window"},
                                                           {&alle.keldorImport, "import window"}};
        for (const auto& [w, wer] : andere) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            pruefen(*w, wer);
            w->hide();
        }
    }
};

TEST_F(BildschirmTest, EveryWindowFitsALaptopScreenWithItsScrollBarsInReach)
{
    jedesFenster([&](QWidget& w, const QString& wer) {
        // The two screens, and what a maximised window keeps of the smaller one below its title
        // bar and above a task bar.
        for (const QSize groesse : {QSize(1280, 720), QSize(1366, 768), QSize(1280, 650)}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3")
                             .arg(wer)
                             .arg(groesse.width())
                             .arg(groesse.height())
                             .toStdString());
            groesseSetzen(w, groesse);
            const QStringList fehler = ausserhalb(w);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        }
    });
}

TEST_F(BildschirmTest, AtTheDesignSizeAndAboveTheControlsStandAtTheirPlaces)
{
    QLabel* notizTitel = nullptr;
    for (QLabel* label : fenster.TabSheet3->findChildren<QLabel*>()) {
        if (label->text().startsWith("Für jede Maßnahme:"))
            notizTitel = label;
    }
    ASSERT_NE(notizTitel, nullptr);
    StatistikSeite& statistik = *fenster.TabSheet5;
    StammdatenSeite& stamm = *fenster.TabSheet6;
    // Where a grid's height follows the window or its rows, only its left, top and width are compared.
    const int folgt = -1;
    const struct
    {
        QWidget* seite;
        QWidget* control;
        QRect ort;
    } plaetze[] = {
        {fenster.TabSheet3, fenster.Navigation, QRect(24, 6, 214, 177)},
        {fenster.TabSheet3, fenster.Kapitel_grid, QRect(244, 28, 468, 155)},
        {fenster.TabSheet3, fenster.einfuegen, QRect(346, -4, 171, 26)},
        {fenster.TabSheet3, fenster.SpeedButton2, QRect(620, -4, 81, 26)},
        {fenster.TabSheet3, fenster.suchen, QRect(728, 32, 159, 37)},
        {fenster.TabSheet3, fenster.BSI_anzeigen, QRect(728, 75, 159, 61)},
        {fenster.TabSheet3, notizTitel, QRect(QPoint(905, 0), notizTitel->size())},
        {fenster.TabSheet3, fenster.InfoMemo, QRect(905, 21, 396, 145)},
        {fenster.TabSheet3, fenster.Projekt_Grid, QRect(24, 208, 1312, folgt)},
        {fenster.TabSheet5, statistik.Rubrik_Panel, QRect(24, 8, 1312, 34)},
        {fenster.TabSheet5, statistik.StatusGruppe, QRect(684, 52, 652, 600)},
        {fenster.TabSheet5, statistik.StatusGruppe->findChild<QChartView*>(), QRect(310, 48, 330, 540)},
        {fenster.TabSheet6, stamm.Anwender_Info, QRect(24, 26, 420, 120)},
        {fenster.TabSheet6, stamm.Pers_Team, QRect(470, 26, 604, folgt)},
        {fenster.TabSheet6, stamm.keldor_groupbox, QRect(1094, 34, 242, 206)},
        {fenster.TabSheet6, stamm.Stamm_Personen, QRect(24, 246, 1312, 420)},
    };
    for (const QSize groesse : {QSize(1360, 760), QSize(1920, 1080)}) {
        groesseSetzen(fenster, groesse);
        for (const auto& p : plaetze) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3")
                             .arg(name(p.control))
                             .arg(groesse.width())
                             .arg(groesse.height())
                             .toStdString());
            fenster.PageControl1->setCurrentWidget(p.seite);
            QCoreApplication::processEvents();
            QRect ist = p.control->geometry();
            if (p.ort.height() == folgt)
                ist.setHeight(folgt);
            EXPECT_EQ(ortText(ist), ortText(p.ort));
        }
    }

    // The filter window's grid is as wide as the plan grid wherever the window has room for it:
    // maximised on a screen 1366 pixels wide and on any wider one.
    dialoge->onModal([&](platform::Form& f) {
        auto& filter = static_cast<TFDrucken&>(f);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (const QSize groesse : {QSize(1366, 768), QSize(1920, 1080)}) {
            groesseSetzen(f, groesse);
            const QRect ort = filter.Filter_Grid->geometry();
            EXPECT_EQ(ortText(QRect(ort.topLeft(), QSize(ort.width(), 1))), ortText(QRect(23, 175, 1312, 1)));
        }
        f.hide();
        return 0;
    });
    fenster.FilterSortDrucken1->trigger();
}

TEST_F(BildschirmTest, TheNoteAndTheUserInformationWrapAsOnALargeScreen)
{
    // Both memos save their text in the lines they wrap it into.
    const QString text = QStringLiteral("Die Datensicherung wird täglich geprüft, das Ergebnis im "
                                        "Betriebshandbuch festgehalten und vierteljährlich mit der "
                                        "IT-Leitung besprochen.");
    for (platform::Memo* memo : {fenster.InfoMemo, fenster.TabSheet6->Anwender_Info}) {
        SCOPED_TRACE(memo->objectName().toStdString());
        memo->setPlainText(text);
        groesseSetzen(fenster, QSize(1360, 760));
        const QStringList zeilen = memo->lines();
        ASSERT_GT(zeilen.size(), 1);
        groesseSetzen(fenster, QSize(1280, 720));
        EXPECT_EQ(memo->lines(), zeilen);
    }
}

} // namespace
