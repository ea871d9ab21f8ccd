// The documents window's controls: their places, captions, fonts and colours, and the painted
// title and refresh button.
#include "gui/documents/CockpitAnhang.h"

#include "platform/Gestaltung.h"
#include "platform/Guard.h"
#include "platform/OneLineValidator.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Client size of the window in pixels; the title and the bottom bar span the full width.
const int clientBreite = 1284;
const int clientHoehe = 681;
const int listeOben = 255;
// The list's bottom keeps 48 px from the window's bottom, more than the 36 px bar below it.
const int listeAbstandUnten = 48;
const int leisteHoehe = 36;

// MS Sans Serif 11 bold, shared by the buttons, the list, the label field and the value labels.
QFont fett()
{
    return platform::msSansSerif(11, true);
}

// Return in the label field ends the label; it presses no button.
platform::ButtonLook knopf()
{
    return {fett()};
}

// A painted area: a gradient from white at the top to `unten`, and a caption on it. A press of any
// mouse button runs `gedrueckt`.
class Malflaeche : public QWidget
{
public:
    // `punkt` is the caption's point size, `textOben` how far below the top the caption starts,
    // `umbrechen` whether it wraps.
    Malflaeche(QWidget* parent, const QColor& unten, QString text, int punkt, int textOben, bool umbrechen)
        : QWidget(parent), m_unten(unten), m_text(std::move(text)), m_punkt(punkt), m_textOben(textOben),
          m_umbrechen(umbrechen)
    {
        // A press leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

    std::function<void()> gedrueckt;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Vertical gradient across the whole height of the area.
        QLinearGradient verlauf(0, 0, 0, height());
        verlauf.setColorAt(0, Qt::white);
        verlauf.setColorAt(1, m_unten);
        painter.fillRect(rect(), verlauf);
        QFont schrift(platform::familyName(platform::Face::Arial));
        schrift.setPointSize(m_punkt);
        schrift.setBold(true);
        painter.setFont(schrift);
        painter.setPen(palette().color(QPalette::WindowText));
        // The caption is centred across the width from `textOben` down: 5 px on the title, 10 px
        // on the refresh area.
        const QRect bereich = rect().adjusted(0, m_textOben, 0, 0);
        painter.drawText(bereich, Qt::AlignHCenter | Qt::AlignTop | (m_umbrechen ? Qt::TextWordWrap : 0),
                         m_text);
    }

    void mousePressEvent(QMouseEvent*) override
    {
        if (gedrueckt)
            gedrueckt();
    }

    // Each press counts, the second of a double click too.
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        if (gedrueckt)
            gedrueckt();
    }

private:
    QColor m_unten;
    QString m_text;
    int m_punkt;
    int m_textOben;
    bool m_umbrechen;
};

// The documents list. A row has the focus mark only once the user clicked it or reached it with
// the keyboard: taking the keyboard focus marks none. A double click anywhere opens the focused
// row's copy.
class Dokumentenliste : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

    std::function<void()> doppelklick;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // Whether a row had the focus mark is taken before the base handler runs, so a mark set by
        // the focus change alone can be told apart and cleared; NoUpdate leaves the selection as
        // it was.
        const bool ohneFokusZeile = !currentIndex().isValid();
        QTreeWidget::focusInEvent(event);
        if (ohneFokusZeile && currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The base handler runs first, then the copy of whichever row has the focus mark is
        // opened.
        QTreeWidget::mouseDoubleClickEvent(event);
        if (doppelklick)
            doppelklick();
    }
};

// An empty label placed at x, y; bold unless `fettSchrift` is false.
QLabel* anzeige(QWidget* parent, const char* name, int x, int y, bool fettSchrift = true)
{
    QLabel* label = platform::labelAt(parent, QString(), x, y);
    label->setObjectName(name);
    QFont schrift = fett();
    schrift.setBold(fettSchrift);
    label->setFont(schrift);
    return label;
}

} // namespace

void TFCockpitAnhang::layoutAufbauen()
{
    // No title-bar buttons: only "zurück" closes the window.
    setCloseBox(CloseBox::None);
    // A dialog window with a title bar only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::setWindowLook(*this, {.name = "FCockpitAnhang",
                                    .title = "Dokumente als Anhang",
                                    .size = {clientBreite, clientHoehe},
                                    .face = platform::colours::windowFace});

    // The controls are built before verbindungenHerstellen, which connects to their pointers.
    titelAufbauen();
    felderAufbauen();
    befehleAufbauen();
    listeAufbauen();
    leisteAufbauen();
    verbindungenHerstellen();
}

void TFCockpitAnhang::titelAufbauen()
{
    // Silver gradient, 10 pt, caption 5 px down without wrap; anchored to the right edge so it
    // widens with the window.
    auto* titel =
        new Malflaeche(this, platform::colours::silver, QStringLiteral("Dokumentenverwaltung"), 10, 5, false);
    titel->setObjectName("Paintboxl_Title");
    titel->setGeometry(0, 0, clientBreite, 26);
    platform::anchor(*titel, Qt::RightEdge, 0);
    Paintboxl_Title = titel;
}

void TFCockpitAnhang::befehleAufbauen()
{
    using platform::pushButtonAt;

    // Light blue, 12 pt, wrapped; every press runs the refresh through runCommand.
    auto* aktualisieren = new Malflaeche(this, platform::colours::lightBlue,
                                         QStringLiteral("Dokumente aktualisieren"), 12, 10, true);
    aktualisieren->setObjectName("PaintBox1");
    aktualisieren->setGeometry(846, 40, 155, 66);
    aktualisieren->gedrueckt = [this] { platform::runCommand([this] { PaintBox1MouseDown(); }); };
    PaintBox1 = aktualisieren;

    zurueck = platform::speedButtonAt(this, "zurueck", "zurück", QRect(1160, 40, 116, 51),
                                      {platform::msSansSerif(19, true)});
    platform::setTextColour(*zurueck, Qt::blue);

    // The four row commands sit just above the list, which starts at 255.
    Button1 = pushButtonAt(this, "Button1", "einfügen", QRect(8, 225, 90, 25), knopf());
    Button2 = pushButtonAt(this, "Button2", "entfernen", QRect(104, 224, 82, 25), knopf());
    Button3 = pushButtonAt(this, "Button3", "Kopie anzeigen", QRect(192, 224, 135, 25), knopf());
    Button4 = pushButtonAt(this, "Button4", "Original anzeigen", QRect(333, 224, 140, 25), knopf());
}

void TFCockpitAnhang::leisteAufbauen()
{
    Panel2 = platform::controlAt<platform::Panel>(this, "Panel2", QRect(0, 0, clientBreite, leisteHoehe));
    // The bar stays across the window's bottom.
    platform::anchor(*Panel2, Qt::RightEdge, 0);
    // Moves with the bottom edge instead of growing.
    platform::anchor(*Panel2, Qt::BottomEdge, 0, platform::Follow::Move);
    CheckBox1 = new QCheckBox("Alles markieren / aufheben", Panel2);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setFont(fett());
    CheckBox1->move(8, 9);
    CheckBox1->adjustSize();
    drucken = platform::pushButtonAt(Panel2, "drucken", "markierte drucken", QRect(260, 5, 140, 25), knopf());
}

void TFCockpitAnhang::felderAufbauen()
{
    // Captions at x 12, values at x 160, rows 30 to 32 px apart.
    Panel1 = platform::panel(this, "Panel1", Qt::white);
    Panel1->setGeometry(15, 40, 811, 136);
    const platform::TextLook feldname = platform::fieldCaption();
    Label1 = platform::labelAt(Panel1, "Label1", "Bezeichnung", 12, 14, feldname);
    Anhang_Bez = platform::controlAt<QLineEdit>(Panel1, "Anhang_Bez", QRect(160, 10, 336, 21));
    Anhang_Bez->setFont(fett());
    // The label field keeps its text on one line, so no line break reaches the pool file through
    // it.
    platform::keepOnOneLine(*Anhang_Bez);
    Label2 = platform::labelAt(Panel1, "Label2", "TARVIK Speicherpfad", 12, 46, feldname);
    Speicherort_Label = anzeige(Panel1, "Speicherort_Label", 160, 46);
    Label3 = platform::labelAt(Panel1, "Label3", "Original Pfad", 12, 76, feldname);
    Ori_Pfad_Name = anzeige(Panel1, "Ori_Pfad_Name", 160, 76);
    Label5 = platform::labelAt(Panel1, "Label5", "Hinweis", 12, 106, feldname);
    // The hint is shown in regular weight, at a fixed width of 341 px.
    Hinweis_Panel = anzeige(Panel1, "Hinweis_Panel", 160, 106, false);
    Hinweis_Panel->resize(341, 16);
}

void TFCockpitAnhang::listeAufbauen()
{
    auto* liste = new Dokumentenliste(this);
    liste->setObjectName("Anhang_ListView");
    // The list grows with the window, the buttons above it and the bar below it staying as they are.
    liste->move(8, listeOben);
    platform::anchor(*liste, Qt::RightEdge, 8);
    platform::anchor(*liste, Qt::BottomEdge, listeAbstandUnten);
    liste->setFont(fett());
    // Seven columns in Spalte order, each with its width from `breiten`.
    liste->setColumnCount(7);
    liste->setHeaderLabels({"Datei", "Bezeichnung", "Kopier Datum", "Original Datum", "Status", "Orig Pfad ",
                            "Pfad  Original Dokument"});
    const int breiten[] = {250, 250, 100, 120, 80, 70, 500};
    for (int i = 0; i < 7; ++i)
        liste->setColumnWidth(i, breiten[i]);
    liste->setRootIsDecorated(false);
    liste->setItemsExpandable(false);
    // One row at a time, no editing in place: labels change only through the label field.
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setAllColumnsShowFocus(true);
    // Rows keep the order they were added in, the order PaintBox1MouseDown relies on when it
    // writes rows back by index.
    liste->setSortingEnabled(false);
    liste->header()->setStretchLastSection(false);
    // Grid lines, and a selection that stays readable when the list loses the focus.
    liste->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; "
                                        "border-bottom: 1px solid #d0d0d0; }"
                                        "QTreeView::item:selected { background: #0078d7; color: white; }"));
    liste->doppelklick = [this] { platform::runCommand([this] { Anhang_anzeigenClick(); }); };
    Anhang_ListView = liste;
}

void TFCockpitAnhang::verbindungenHerstellen()
{
    using platform::guarded;
    connect(Anhang_ListView, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> gewaehlt = Anhang_ListView->selectedItems();
        // An empty selection runs nothing, so the fields keep showing the last row.
        if (!gewaehlt.isEmpty())
            platform::runCommand([&] { Anhang_ListViewSelectItem(gewaehlt.constFirst()); });
    });
    // The label field is enabled and disabled following the focus mark, which focusInEvent keeps
    // unset until the user picks a row.
    connect(Anhang_ListView, &QTreeWidget::currentItemChanged, this, [this] { bezeichnungFreigeben(); });
    // Leaving the label field stores its text in the focused row.
    connect(Anhang_Bez, &QLineEdit::editingFinished, this, guarded(this, &TFCockpitAnhang::Anhang_BezExit));
    connect(CheckBox1, &QCheckBox::clicked, this, guarded(this, &TFCockpitAnhang::CheckBox1Click));
    connect(zurueck, &QPushButton::clicked, this, guarded(this, &TFCockpitAnhang::zurueckClick));
    connect(Button1, &QPushButton::clicked, this, guarded(this, &TFCockpitAnhang::Anhang_einfuegenClick));
    connect(Button2, &QPushButton::clicked, this, guarded(this, &TFCockpitAnhang::Anhang_entfernenClick));
    connect(Button3, &QPushButton::clicked, this, guarded(this, &TFCockpitAnhang::Anhang_anzeigenClick));
    connect(Button4, &QPushButton::clicked, this, guarded(this, &TFCockpitAnhang::Orig_anzeigenClick));
    connect(drucken, &QPushButton::clicked, this, guarded(this, &TFCockpitAnhang::druckenClick));
}
