// The project management window's controls: their places, captions, fonts and colours.
#include "gui/workspace/ProjektVerwaltung.h"

#include "gui/workspace/ProjektVerwaltungZeichner.h"
#include "platform/Fonts.h"
#include "platform/Gestaltung.h"
#include "platform/Guard.h"
#include "platform/OneLineValidator.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QString schriftart = QStringLiteral("Microsoft Sans Serif");

platform::SpeedButton* knopf(QWidget* panel, const char* name, const QString& text, const QRect& ort)
{
    platform::SpeedButton* button = platform::speedButtonAt(panel, name, text, ort);
    button->setFont(platform::pixelFont(schriftart, 16, true));
    return button;
}

} // namespace

TFProjektVerwaltung::TFProjektVerwaltung(Hauptfenster& hauptfenster, Projekt& projekt, QWidget* parent)
    : platform::Form(parent), m_hauptfenster(hauptfenster), m_projekt(projekt)
{
    layoutAufbauen();
    // The new project's name becomes a folder and an INI value.
    platform::keepOnOneLine(*Neu_Projekt);
}

void TFProjektVerwaltung::layoutAufbauen()
{
    setObjectName("FProjektVerwaltung");
    setWindowTitle("FProjekt Verwaltung");
    setCloseBox(CloseBox::None);
    platform::setBackgroundColour(*this, Qt::white);
    resize(1284, 661);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Navigation = new platform::Panel(this);
    Navigation->setObjectName("Navigation");
    Navigation->setColour(QColor(0xE4, 0xE4, 0xE4));
    Navigation->setFixedWidth(361);
    layout->addWidget(Navigation);

    QLabel* beschriftung = platform::labelAt(Navigation, "Neue Projektbezeichnung", 15, 14);
    beschriftung->setFont(platform::pixelFont(schriftart, 11, true));
    platform::setTextColour(*beschriftung, QColor(0x00, 0x00, 0x80));
    beschriftung->adjustSize();

    Neu_Projekt = new QLineEdit(Navigation);
    Neu_Projekt->setObjectName("Neu_Projekt");
    Neu_Projekt->setGeometry(15, 30, 316, 24);
    Neu_Projekt->setFont(platform::pixelFont(schriftart, 13));

    Gauge1 = new QProgressBar(Navigation);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setGeometry(15, 60, 316, 11);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setStyleSheet("QProgressBar { background-color: #e4e4e4; border: none; }"
                          "QProgressBar::chunk { background-color: #008000; }");

    hinzufuegen = knopf(Navigation, "hinzufuegen", "Projekt hinzufügen", QRect(15, 88, 316, 26));
    entfernen = knopf(Navigation, "entfernen", "Projekt entfernen", QRect(65, 205, 211, 36));
    holen = knopf(Navigation, "holen", "Projekt öffnen", QRect(65, 288, 211, 36));
    Fertig = knopf(Navigation, "Fertig", "Fertig", QRect(0, 477, 361, 39));
    platform::setTextColour(*Fertig, Qt::blue);

    // The list keeps its distance to the window's edges when the window is resized.
    auto* listenRand = new QVBoxLayout;
    listenRand->setContentsMargins(39, 37, 8, 8);
    layout->addLayout(listenRand, 1);
    ProjektBox = new QListWidget(this);
    ProjektBox->setObjectName("ProjektBox");
    ProjektBox->setFrameShape(QFrame::NoFrame);
    ProjektBox->setFont(platform::pixelFont(schriftart, 13));
    ProjektBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ProjektBox->setUniformItemSizes(true);
    ProjektBox->setItemDelegate(new ProjektVerwaltungZeichner(ProjektBox));
    platform::setBackgroundColour(*ProjektBox, QColor(0xF9, 0xF9, 0xF9));
    listenRand->addWidget(ProjektBox);

    connect(hinzufuegen, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::hinzufuegenClick));
    connect(entfernen, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::entfernenClick));
    connect(holen, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::holenClick));
    connect(Fertig, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::FertigClick));
}
