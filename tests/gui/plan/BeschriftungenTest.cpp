/*
 * Checks that the captions of the program's windows fit. `beschriftungsFehler` walks every visible
 * widget of a window and works out where its text is drawn from style geometry and font metrics.
 * It reports text that does not fit its control, ink of tall or deep letters outside the control,
 * text running out of the parent, and labels lying under a sibling. Lists, grids, headers and
 * opened drop-down lists are checked for rows too low for their font. A fixture opens a project
 * and shows the main window at its design size, each test passes one window or page to the walk,
 * and a final test builds one small fault per case to show the walk finds each kind.
 */
#include "gui/documents/CockpitAnhang.h"
#include "gui/import/KeldorImport.h"
#include "gui/import/Profil_erstellen.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/Projektplan.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/plan/StatistikSeite.h"
#include "gui/plan/SystemStamm.h"
#include "gui/printing/Drucken.h"
#include "gui/workspace/Info.h"
#include "gui/workspace/ProjektVerwaltung.h"
#include "gui/workspace/Updater.h"
#include "platform/ComboBox.h"
#include "platform/FindDialog.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/OffenesProjekt.h"
#include "support/Schriftbild.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The size the windows are laid out for.
const QSize entwurfsgroesse(1360, 760);

// The widget's class name, followed by its object name when it has one, for fault messages.
QString name(const QWidget* w)
{
    const QString klasse = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? klasse : klasse + " " + w->objectName();
}

// The rectangle the text takes when drawn into `bereich` with `ausrichtung`: several lines
// where it holds line breaks, and wrapped at the area's width where the control wraps. A line
// is as high as the font; the gap to a next line counts only between lines.
QRect textRechteck(const QFontMetrics& fm, const QRect& bereich, int ausrichtung, const QString& text,
                   bool umbrechen = false)
{
    // Without wrapping the available width is practically unbounded, so boundingRect never breaks
    // a line by itself; the text's own line breaks still split it.
    const int flags = ausrichtung | Qt::TextExpandTabs | (umbrechen ? Qt::TextWordWrap : 0);
    const QRect frei(bereich.topLeft(), QSize(umbrechen ? bereich.width() : 100000, 100000));
    const QRect umriss = fm.boundingRect(frei, flags, text);
    // The line count is the bounding height divided by the line spacing, rounded and at least 1.
    const int zeilen = std::max(1, int(std::lround(double(umriss.height()) / fm.lineSpacing())));
    // The trailing gap after the last line is left out: with font height 16, line spacing 17 and a
    // bounding height of 51 there are 3 lines, giving 16 + 2 × 17 = 50.
    const QSize groesse(umriss.width(), fm.height() + (zeilen - 1) * fm.lineSpacing());
    // The text is aligned in `bereich` as the control aligns it, so text wider than the area
    // sticks out of it and fails the containment check.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(ausrichtung), groesse, bereich);
}

// Where the ink of the tallest and deepest letters lies for lines set in `zeilen` (the first line's top to
// the last line's bottom, each line as high as the font): above the first baseline, below the last.
QRect tinte(const QFontMetrics& fm, const QFont& font, const QRect& zeilen)
{
    // Each line is as high as ascent plus descent, so the top plus ascent is the first baseline
    // and the bottom plus 1 minus descent is the last one; the ink offsets from `tintenzeilen` are
    // added to these.
    const auto [oben, unten] = schriftbild::tintenzeilen(font);
    return QRect(QPoint(zeilen.left(), zeilen.top() + fm.ascent() + oben),
                 QPoint(zeilen.right(), zeilen.bottom() + 1 - fm.descent() + unten));
}

// Where a control's text is drawn, in the control's coordinates, with the area it must fit in;
// nothing for a control without a caption.
struct Beschriftung
{
    // Where the text is drawn, in the control's coordinates.
    QRect text;
    // The area the text has to lie in.
    QRect bereich;
    QFont font;
};

// Returns the text rectangle for labels, buttons and group boxes with a caption, and nothing for
// anything else.
std::optional<Beschriftung> beschriftungVon(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        // The label's margin is taken off each side of its contents rectangle; a positive indent
        // is taken off the left side only.
        const int m = label->margin();
        QRect bereich = label->contentsRect().adjusted(m, m, -m, -m);
        if (label->indent() > 0)
            bereich.adjust(label->indent(), 0, 0, 0);
        return Beschriftung{textRechteck(label->fontMetrics(), bereich, int(label->alignment()),
                                         label->text(), label->wordWrap()),
                            bereich, label->font()};
    }
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        if (knopf->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        // Push buttons centre their text in the style's contents rectangle; radio and check boxes
        // set it left, centred vertically, next to their indicator.
        QStyle::SubElement inhalt = QStyle::SE_PushButtonContents;
        int ausrichtung = Qt::AlignCenter;
        if (qobject_cast<QRadioButton*>(knopf)) {
            inhalt = QStyle::SE_RadioButtonContents;
            ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QCheckBox*>(knopf)) {
            inhalt = QStyle::SE_CheckBoxContents;
            ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (auto* druck = qobject_cast<QPushButton*>(knopf); druck && druck->isFlat()) {
            // A flat push button has no bevel, so the style is told so before it computes the
            // contents rectangle.
            option.features |= QStyleOptionButton::Flat;
        }
        const QRect bereich = knopf->style()->subElementRect(inhalt, &option, knopf);
        return Beschriftung{textRechteck(knopf->fontMetrics(), bereich, ausrichtung, knopf->text()), bereich,
                            knopf->font()};
    }
    if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
        if (gruppe->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(gruppe);
        option.text = gruppe->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The title is placed in the label sub-control, and the whole box is its area, so only a
        // title longer or taller than the box counts as not fitting.
        const QRect titel =
            gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, gruppe);
        return Beschriftung{
            textRechteck(gruppe->fontMetrics(), titel, Qt::AlignLeft | Qt::AlignVCenter, gruppe->title()),
            gruppe->rect(), gruppe->font()};
    }
    return std::nullopt;
}

bool sichtbar(const QWidget* w)
{
    // Visibility is judged against the widget's own window, so controls on a tab page that is not
    // shown are skipped, and so is anything with zero width or height.
    return w->isVisibleTo(w->window()) && w->width() > 0 && w->height() > 0;
}

// Whether a line of text set in `font`, centred in `zeile` as lists, grids and titles set it,
// shows the ink of the tallest and deepest letters; a fault line when it does not.
std::optional<QString> zeileZuNiedrig(const QFont& font, const QRect& zeile, const QString& was)
{
    const QFontMetrics fm(font);
    // The line, as high as the font, is centred vertically in the row: with a row from 0 to 19 and
    // a font 16 pixels high, it spans rows 2 to 17.
    const QRect linie = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                            QSize(zeile.width(), fm.height()), zeile);
    const QRect t = tinte(fm, font, linie);
    if (t.top() >= zeile.top() && t.bottom() <= zeile.bottom())
        return std::nullopt;
    return QStringLiteral("%1: \"%2\" in %3 %4 px needs the rows %5 to %6, the row is %7 to %8")
        .arg(was, schriftbild::hoechsteUndTiefste, QFontInfo(font).family())
        .arg(QFontInfo(font).pixelSize())
        .arg(t.top())
        .arg(t.bottom())
        .arg(zeile.top())
        .arg(zeile.bottom());
}

// The rows of a list, tree or grid and its titles: each as high as its font needs.
void zeilenPruefen(QAbstractItemView* ansicht, const QString& wer, QStringList& fehler)
{
    const QAbstractItemModel* modell = ansicht->model();
    // Only the first row is checked, in the first column whose cell rectangle is not empty;
    // `break` stops after that column, and an empty model has no rows to check.
    for (int spalte = 0; modell && modell->rowCount() > 0 && spalte < modell->columnCount(); ++spalte) {
        const QModelIndex eintrag = modell->index(0, spalte);
        const QRect zeile = ansicht->visualRect(eintrag);
        if (zeile.isEmpty())
            continue;
        // An item's own font overrides the view's font.
        const QVariant schrift = eintrag.data(Qt::FontRole);
        if (auto f = zeileZuNiedrig(schrift.isValid() ? schrift.value<QFont>() : ansicht->font(), zeile,
                                    wer + " entry"))
            fehler << *f;
        break;
    }
    const QHeaderView* titel = nullptr;
    if (auto* tabelle = qobject_cast<QTableView*>(ansicht))
        titel = tabelle->horizontalHeader();
    else if (auto* baum = qobject_cast<QTreeView*>(ansicht))
        titel = baum->header();
    // Headers are checked only for tables and trees, and only when the header is shown.
    if (titel && sichtbar(titel)) {
        if (auto f = zeileZuNiedrig(titel->font(), titel->rect(), wer + " titles"))
            fehler << *f;
    }
}

// The entries of a drop-down list, opened as the user opens it.
void offeneListePruefen(QComboBox* liste, QStringList& fehler)
{
    // An empty drop-down list has no rows to check.
    if (liste->count() == 0)
        return;
    liste->showPopup();
    QAbstractItemView* ansicht = liste->view();
    // The popup opens asynchronously, so the check waits for it to show; one that never opens is a
    // fault of its own.
    if (!QTest::qWaitFor([&] { return ansicht->isVisible(); })) {
        fehler << QStringLiteral("%1: its list does not open").arg(name(liste));
        return;
    }
    zeilenPruefen(ansicht, QStringLiteral("open list of ") + name(liste), fehler);
    // The popup is closed again so that it covers nothing the walk checks next.
    liste->hidePopup();
}

// Every caption below `wurzel` that does not fit its control, runs out of the parent it is
// drawn on, or lies under another control beside it; one line per fault.
QStringList beschriftungsFehler(QWidget* wurzel)
{
    QStringList fehler;
    QList<QWidget*> alle = wurzel->findChildren<QWidget*>();
    // The root is checked as well as everything below it.
    alle.prepend(wurzel);
    for (QWidget* w : alle) {
        // An open list is a window of its own, checked through its drop-down list.
        if (!sichtbar(w) || w->window() != wurzel->window())
            continue;
        if (auto* ansicht = qobject_cast<QAbstractItemView*>(w)) {
            // Views, drop-down lists and tab bars are handled by their own checks, and `continue`
            // skips the caption checks for them.
            zeilenPruefen(ansicht, name(ansicht), fehler);
            continue;
        }
        if (auto* liste = qobject_cast<QComboBox*>(w)) {
            offeneListePruefen(liste, fehler);
            continue;
        }
        if (auto* reiter = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < reiter->count(); ++i) {
                // The tab's text width is compared with the whole tab rectangle, with no room set
                // aside for an icon or padding.
                const int noetig = reiter->fontMetrics().horizontalAdvance(reiter->tabText(i));
                if (noetig > reiter->tabRect(i).width())
                    fehler << QStringLiteral("tab \"%1\" of %2: needs %3, has %4")
                                  .arg(reiter->tabText(i), name(reiter))
                                  .arg(noetig)
                                  .arg(reiter->tabRect(i).width());
            }
            continue;
        }
        const std::optional<Beschriftung> b = beschriftungVon(w);
        if (!b)
            continue;
        const QString was =
            QStringLiteral("%1 \"%2\"").arg(name(w), w->property("text").toString().simplified());
        // A caption can fail more than one check, and each failure adds its own line.
        if (!b->bereich.contains(b->text))
            fehler << QStringLiteral("%1: text needs %2x%3, control has %4x%5")
                          .arg(was)
                          .arg(b->text.width())
                          .arg(b->text.height())
                          .arg(b->bereich.width())
                          .arg(b->bereich.height());
        const QRect t = tinte(QFontMetrics(b->font), b->font, b->text);
        // The ink is checked only when the text fits, so text that is too big is not reported a
        // second time for its ink. Rows run from 0 to the control's height minus 1.
        if (b->bereich.contains(b->text) && (t.top() < 0 || t.bottom() >= w->height()))
            fehler << QStringLiteral("%1: \"%2\" needs the rows %3 to %4, the control shows %5 to %6")
                          .arg(was, schriftbild::hoechsteUndTiefste)
                          .arg(t.top())
                          .arg(t.bottom())
                          .arg(0)
                          .arg(w->height() - 1);
        QWidget* eltern = w->parentWidget();
        if (eltern == nullptr || w->isWindow())
            continue;
        // The text and its ink are moved into the parent's coordinates, so letters that reach past
        // the text box still count.
        const QRect aufEltern = b->text.united(t).translated(w->pos());
        if (!eltern->rect().contains(aufEltern))
            fehler << QStringLiteral("%1: runs out of %2").arg(was, name(eltern));
        // Only labels are checked for siblings lying over them, and only direct children of the
        // same parent count.
        if (!qobject_cast<QLabel*>(w))
            continue;
        for (QWidget* nachbar : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (nachbar != w && sichtbar(nachbar) && nachbar->geometry().intersects(aufEltern))
                fehler << QStringLiteral("%1: lies under %2").arg(was, name(nachbar));
        }
    }
    return fehler;
}

// A main window on an opened project, shown at the size its pages are laid out for.
class BeschriftungenTest : public OffenesProjekt
{
protected:
    // The project is opened from the "projekt/Allgemeinplan" file.
    BeschriftungenTest() : OffenesProjekt({.dateien = {"projekt/Allgemeinplan"}}) {}
    void SetUp() override
    {
        // A failure in the base set-up ends this set-up before the window is shown.
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        zeigen(fenster);
        benutzer::klicken(fenster.Allgemein_laden);
    }

    static void zeigen(QWidget& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The test screen is smaller than the windows' design, so they are shown unmaximised.
        w.setWindowState(Qt::WindowNoState);
        w.resize(entwurfsgroesse);
        // A resize takes effect asynchronously under a window manager, so the test waits until the
        // new size has arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == entwurfsgroesse; }));
    }
};

TEST_F(BeschriftungenTest, EveryCaptionOfEveryPageFitsItsControl)
{
    const std::pair<QWidget*, const char*> seiten[] = {{fenster.TabSheet3, "plan page"},
                                                       {fenster.TabSheet4, "project data page"},
                                                       {fenster.TabSheet5, "statistics page"},
                                                       {fenster.TabSheet6, "master data page"}};
    for (const auto& [seite, wer] : seiten) {
        SCOPED_TRACE(wer);
        // Each page is made current and events are processed so its layout is in place; the walk
        // covers the whole window, and `sichtbar` leaves out the pages that are not shown.
        fenster.PageControl1->setCurrentWidget(seite);
        QCoreApplication::processEvents();
        const QStringList fehler = beschriftungsFehler(&fenster);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
}

TEST_F(BeschriftungenTest, EveryRoleOfTheSecurityTeamShowsWholeWithoutScrolling)
{
    fenster.PageControl1->setCurrentWidget(fenster.TabSheet6);
    QCoreApplication::processEvents();
    platform::StringGrid& team = *fenster.TabSheet6->Pers_Team;
    const int letzte = team.rowCount() - 1;
    // The grid is not scrolled, its last row ends inside the viewport, and no vertical scroll bar
    // is needed.
    EXPECT_EQ(team.rowAt(0), 0);
    EXPECT_LE(team.rowViewportPosition(letzte) + team.rowHeight(letzte), team.viewport()->height())
        << team.cell(0, letzte).toStdString() << " is cut off";
    EXPECT_FALSE(team.verticalScrollBar()->isVisible());
    // Nothing of the page below it is covered.
    for (QWidget* w : fenster.TabSheet6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Any control on the page that lies below the grid's top and overlaps it horizontally must
        // start below the grid's bottom.
        if (w != &team && w->isVisible() && w->geometry().left() < team.geometry().right() &&
            w->geometry().right() > team.geometry().left() && w->y() > team.y()) {
            EXPECT_GT(w->y(), team.geometry().bottom()) << w->objectName().toStdString();
        }
    }
}

TEST_F(BeschriftungenTest, HintUnderTheModuleButtonStaysClearOfTheNoteMemo)
{
    QLabel* hinweis = nullptr;
    for (QLabel* label : fenster.TabSheet3->findChildren<QLabel*>()) {
        // simplified() collapses line breaks and runs of blanks, so the hint is found however its
        // text is broken.
        if (label->text().simplified() == "oder Doppelklick in der Kapitel-Liste")
            hinweis = label;
    }
    ASSERT_NE(hinweis, nullptr);
    const std::optional<Beschriftung> b = beschriftungVon(hinweis);
    ASSERT_TRUE(b);
    // The hint's drawn text, moved into its parent's coordinates, must not meet the note memo or
    // the plan grid.
    EXPECT_FALSE(b->text.translated(hinweis->pos()).intersects(fenster.InfoMemo->geometry()));
    EXPECT_FALSE(b->text.translated(hinweis->pos()).intersects(fenster.Projekt_Grid->geometry()));
}

TEST_F(BeschriftungenTest, PlanAndHistoryGridsGrowAndShrinkWithTheWindowsHeight)
{
    const std::pair<QWidget*, QWidget*> gitter[] = {{fenster.TabSheet3, fenster.Projekt_Grid},
                                                    {fenster.TabSheet4, fenster.TabSheet4->Historie_Grid}};
    for (const auto& [seite, grid] : gitter) {
        SCOPED_TRACE(grid->objectName().toStdString());
        fenster.PageControl1->setCurrentWidget(seite);
        // The window is first made 120 pixels taller than the design, then 60 pixels shorter; each
        // time the grid keeps its top-left corner and its width.
        for (const int hoehe : {entwurfsgroesse.height() + 120, entwurfsgroesse.height() - 60}) {
            const QRect vorher = grid->geometry();
            fenster.resize(entwurfsgroesse.width(), hoehe);
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.height() == hoehe; }));
            EXPECT_EQ(grid->geometry().topLeft(), vorher.topLeft());
            EXPECT_EQ(grid->width(), vorher.width());
            // The gap is the page height minus the grid's last row minus 1, so the grid ends 8
            // pixels above the page's bottom edge.
            EXPECT_EQ(seite->height() - grid->geometry().bottom() - 1, 8)
                << "its distance to the bottom edge";
        }
        // The design size is restored before the next grid is checked.
        fenster.resize(entwurfsgroesse);
    }
}

TEST_F(BeschriftungenTest, EveryCaptionOfTheProjectManagementWindowFitsItsControl)
{
    // The project management window comes from the project fixture and is shown at the design size
    // like the main window.
    zeigen(verwaltung);
    const QStringList fehler = beschriftungsFehler(&verwaltung);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

TEST(Beschriftungen, EveryCaptionOfTheUpdateWindowAndTheAboutBoxFitsItsControl)
{
    TFInfo info;
    // The update window is built on the about box, whose version text is copied into it.
    TFUpdater updater{info};
    // The panels as a check fills them, with a long version.
    updater.jetzige_Version->setText(info.LabelVersion->text());
    updater.Panel3->setText("10.10.10");
    // Each window is shown and checked on its own.
    for (QWidget* w : {static_cast<QWidget*>(&info), static_cast<QWidget*>(&updater)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const QStringList fehler = beschriftungsFehler(w);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
}

TEST(Beschriftungen, TheUpdateWindowsVersionBoxesAreClosedOnEverySide)
{
    TFInfo info;
    TFUpdater updater{info};
    updater.jetzige_Version->setText("5.1.1");
    updater.Panel3->setText("10.10.10");
    updater.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&updater));
    // The whole window is grabbed once, and the pixel samples are taken from that image.
    const QImage bild = updater.grab().toImage();
    for (const QLabel* box : {updater.jetzige_Version, updater.Panel3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QRect r = box->geometry();
        // Where the box ends at the right and at the bottom, away from its text, it stands out
        // from the window around it.
        const QColor aussen = bild.pixelColor(r.right() + 3, r.center().y());
        // A pixel 3 pixels inside the box's right edge must differ from one 3 pixels outside it,
        // and at the bottom a pixel 2 pixels inside must differ from one 3 pixels below.
        EXPECT_NE(bild.pixelColor(r.right() - 3, r.center().y()), aussen);
        EXPECT_NE(bild.pixelColor(r.left() + 6, r.bottom() - 2),
                  bild.pixelColor(r.left() + 6, r.bottom() + 3));
    }
}

TEST_F(BeschriftungenTest, EveryCaptionOfTheProfileToolFitsItsControl)
{
    // The profile tool is shown at the design size, and each of its two pages is checked.
    TFProfil_erstellen werkzeug;
    zeigen(werkzeug);
    for (QWidget* seite : {werkzeug.bausteinSeite, werkzeug.bereinigenSeite}) {
        SCOPED_TRACE(seite->objectName().toStdString());
        werkzeug.seiten->setCurrentWidget(seite);
        QCoreApplication::processEvents();
        const QStringList fehler = beschriftungsFehler(&werkzeug);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
}

TEST_F(BeschriftungenTest, EveryCaptionOfTheSystemsWindowFitsItsControl)
{
    // One systems window shows either systems or rooms; each mode is set before showing, and the
    // window is hidden so that the next `zeigen` shows it again.
    TFSystemStamm& system = programm.alle.systemStamm;
    for (const QString modus : {"IT-Systeme", "IT-Räume"}) {
        SCOPED_TRACE(modus.toStdString());
        system.setModus(modus);
        zeigen(system);
        const QStringList fehler = beschriftungsFehler(&system);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        system.hide();
    }
}

TEST_F(BeschriftungenTest, EveryCaptionOfTheFindDialogFitsItsControl)
{
    // The search button opens the find dialog, which is then checked as a window of its own.
    benutzer::klicken(fenster.suchen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.FindDialog1));
    const QStringList fehler = beschriftungsFehler(fenster.FindDialog1);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

TEST_F(BeschriftungenTest, EveryCaptionOfTheFilterWindowFitsItsControl)
{
    TFDrucken& filter = programm.alle.drucken;
    // The person list as the master data fill it.
    filter.Pers_Combo->addItems({"Öztürk", "Müller"});
    zeigen(filter);
    const QStringList fehler = beschriftungsFehler(&filter);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

TEST(Beschriftungen, EveryCaptionOfTheDocumentsWindowFitsItsControl)
{
    TFCockpitAnhang anhang;
    // The fields as a selected row fills them.
    anhang.Anhang_Bez->setText("Vertrag mit dem Rechenzentrum");
    anhang.Hinweis_Panel->setText("Originaldatei ist aktueller");
    for (QLabel* pfad : {anhang.Speicherort_Label, anhang.Ori_Pfad_Name}) {
        pfad->setText("/home/Übersicht/Verträge.pdf");
        // adjustSize makes each path label as wide as its text, so what is tested is whether that
        // width still fits the window.
        pfad->adjustSize();
    }
    anhang.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anhang));
    const QStringList fehler = beschriftungsFehler(&anhang);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

TEST_F(BeschriftungenTest, EveryCaptionOfTheImportWindowFitsItsControl)
{
    TFKeldorImport import;
    for (const QString modus : {"Import KELDOR Daten", "Import Textfile"}) {
        SCOPED_TRACE(modus.toStdString());
        import.setTitel(modus);
        import.setPfad(tmp.path() + "/ein/recht/langer/Pfad/zu/den/Daten");
        import.suche_Verz_Button->setVisible(modus == "Import KELDOR Daten");
        zeigen(import);
        const QStringList fehler = beschriftungsFehler(&import);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        import.hide();
    }
}

// Entries 10 pixels high, too low for any font the windows use.
class NiedrigeZeilen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Every entry is 10 pixels high whatever its content.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {100, 10}; }
};

// The walk itself finds each kind of fault on a small window.
TEST(Beschriftungspruefung, FindsEachKindOfFault)
{
    const struct
    {
        const char* fall;
        std::function<void(QWidget&)> bauen;
        const char* fehler;
    } faelle[] = {
        {"a label narrower than its text",
         [](QWidget& f) { (new QLabel("eine recht lange Beschriftung", &f))->setGeometry(10, 10, 40, 20); },
         "text needs"},
        {"a wrapped label too low for its lines",
         [](QWidget& f) {
             auto* l = new QLabel("eine recht lange Beschriftung in mehreren Zeilen", &f);
             l->setWordWrap(true);
             l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             l->setGeometry(10, 10, 80, 16);
         },
         "text needs"},
        {"a button narrower than its text",
         [](QWidget& f) { (new QPushButton("Projekt hinzufügen", &f))->setGeometry(70, 10, 50, 26); },
         "text needs"},
        {"a group box title longer than the box",
         [](QWidget& f) { (new QGroupBox("ein sehr langer Titel", &f))->setGeometry(10, 10, 40, 60); },
         "text needs"},
        {"a label running out of its parent",
         [](QWidget& f) { (new QLabel("am Rand", &f))->setGeometry(180, 10, 100, 20); }, "runs out of"},
        {"a label too low for the dots of Ä",
         [](QWidget& f) {
             auto* l = new QLabel("Übersicht", &f);
             l->setGeometry(10, 10, 150, QFontMetrics(l->font()).height());
         },
         "needs the rows"},
        {"a list whose entries are too low",
         [](QWidget& f) {
             auto* liste = new QListWidget(&f);
             liste->setGeometry(10, 10, 150, 80);
             (new QListWidgetItem("Öztürk", liste))->setSizeHint(QSize(100, 10));
         },
         "entry"},
        {"a drop-down list whose open entries are too low",
         [](QWidget& f) {
             auto* liste = new QComboBox(&f);
             liste->setGeometry(10, 10, 150, 24);
             liste->addItem("Öztürk");
             liste->setItemDelegate(new NiedrigeZeilen(liste));
         },
         "open list of"},
        {"a table whose titles are too low",
         [](QWidget& f) {
             auto* tabelle = new QTableWidget(1, 1, &f);
             tabelle->setGeometry(10, 10, 150, 80);
             tabelle->setHorizontalHeaderLabels({"Übersicht"});
             tabelle->horizontalHeader()->setFixedHeight(10);
         },
         "titles"},
        {"a label under a control beside it",
         [](QWidget& f) {
             (new QLabel("unter dem Feld", &f))->setGeometry(10, 10, 150, 20);
             (new QLabel(&f))->setGeometry(40, 5, 100, 40);
         },
         "lies under"},
    };
    // Each case is built in a 200 × 100 window and must give exactly one fault whose message
    // contains the expected words. For example, the "am Rand" label starts at x = 180, so its
    // left-aligned text reaches past the window's edge at 200, and the empty label covering the
    // first one has no caption to report.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        QWidget fenster;
        fenster.resize(200, 100);
        fall.bauen(fenster);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        const QStringList fehler = beschriftungsFehler(&fenster);
        ASSERT_EQ(fehler.size(), 1) << fehler.join(u'\n').toStdString();
        EXPECT_TRUE(fehler.first().contains(fall.fehler)) << fehler.first().toStdString();
    }
}

} // namespace
