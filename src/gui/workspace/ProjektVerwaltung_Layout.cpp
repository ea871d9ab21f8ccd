// The project management window's controls: their places, captions, fonts and colours.
#include "gui/workspace/ProjektVerwaltung.h"

#include "gui/workspace/ProjektVerwaltungZeichner.h"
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

const platform::ButtonLook knopf{platform::microsoftSansSerif(16, true)};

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
    setCloseBox(CloseBox::None);
    platform::setWindowLook(*this, {.name = "FProjektVerwaltung",
                                    .title = "FProjekt Verwaltung",
                                    .size = {1284, 661},
                                    .face = Qt::white});

    QHBoxLayout* layout = platform::windowRow(*this);
    Navigation = platform::leftPanel(*layout, "Navigation", 361);
    navigationAufbauen();
    listeAufbauen(*layout);
    verbindungenHerstellen();
}

void TFProjektVerwaltung::navigationAufbauen()
{
    using platform::speedButtonAt;

    platform::labelAt(Navigation, nullptr, "Neue Projektbezeichnung", 15, 14,
                      {platform::microsoftSansSerif(11, true), platform::colours::navy});
    Neu_Projekt = new QLineEdit(Navigation);
    Neu_Projekt->setObjectName("Neu_Projekt");
    Neu_Projekt->setGeometry(15, 30, 316, 24);
    Neu_Projekt->setFont(platform::microsoftSansSerif(13));

    Gauge1 = new QProgressBar(Navigation);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setGeometry(15, 60, 316, 11);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar { background-color: %1; border: none; }"
                                         "QProgressBar::chunk { background-color: #008000; }")
                              .arg(platform::colours::panel.name()));

    hinzufuegen =
        speedButtonAt(Navigation, "hinzufuegen", "Projekt hinzufügen", QRect(15, 88, 316, 26), knopf);
    entfernen = speedButtonAt(Navigation, "entfernen", "Projekt entfernen", QRect(65, 205, 211, 36), knopf);
    holen = speedButtonAt(Navigation, "holen", "Projekt öffnen", QRect(65, 288, 211, 36), knopf);
    Fertig = speedButtonAt(Navigation, "Fertig", "Fertig", QRect(0, 477, 361, 39), knopf);
    platform::setTextColour(*Fertig, Qt::blue);
}

void TFProjektVerwaltung::listeAufbauen(QHBoxLayout& layout)
{
    // The list keeps its distance to the window's edges when the window is resized.
    auto* listenRand = new QVBoxLayout;
    listenRand->setContentsMargins(39, 37, 8, 8);
    layout.addLayout(listenRand, 1);
    ProjektBox = new QListWidget(this);
    ProjektBox->setObjectName("ProjektBox");
    ProjektBox->setFrameShape(QFrame::NoFrame);
    ProjektBox->setFont(platform::microsoftSansSerif(13));
    ProjektBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ProjektBox->setUniformItemSizes(true);
    ProjektBox->setItemDelegate(new ProjektVerwaltungZeichner(ProjektBox));
    platform::setBackgroundColour(*ProjektBox, platform::colours::listFace);
    listenRand->addWidget(ProjektBox);
}

void TFProjektVerwaltung::verbindungenHerstellen()
{
    connect(hinzufuegen, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::hinzufuegenClick));
    connect(entfernen, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::entfernenClick));
    connect(holen, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::holenClick));
    connect(Fertig, &platform::SpeedButton::clicked, this,
            platform::guarded(this, &TFProjektVerwaltung::FertigClick));
}
