// The update window's controls: their places, captions, fonts and colours.
#include "gui/workspace/Updater.h"

#include "platform/Fonts.h"
#include "platform/Gestaltung.h"
#include "platform/Guard.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString schriftart = QStringLiteral("MS Sans Serif");

QLabel* beschriftung(QWidget* fenster, const char* name, const QString& text, int x, int y)
{
    QLabel* label = platform::labelAt(fenster, text, x, y);
    label->setObjectName(name);
    label->setFont(platform::pixelFont(schriftart, 13));
    label->adjustSize();
    return label;
}

// A sunken box that shows a version. It has a face of its own, as a panel has: on the white window
// the light lower and right edges of its frame would vanish and the box look cut open there.
QLabel* anzeige(QWidget* fenster, const char* name, const QRect& ort)
{
    auto* panel = new QLabel(fenster);
    panel->setObjectName(name);
    panel->setGeometry(ort);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::setBackgroundColour(*panel, QColor(0xF0, 0xF0, 0xF0));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(platform::pixelFont(schriftart, 13, true));
    return panel;
}

QPushButton* knopf(QWidget* fenster, const char* name, const QString& text, const QRect& ort)
{
    QPushButton* button = platform::pushButtonAt(fenster, name, text, ort);
    button->setFont(platform::pixelFont(schriftart, 13));
    return button;
}

} // namespace

void TFUpdater::layoutAufbauen()
{
    setObjectName("FUpdater");
    setWindowTitle("Updater");
    // Left only through "Fertig".
    setCloseBox(CloseBox::None);
    platform::setBackgroundColour(*this, Qt::white);
    setFixedSize(470, 330);

    Label1 = beschriftung(this, "Label1", "eingesetzte Version", 24, 28);
    jetzige_Version = anzeige(this, "jetzige_Version", QRect(300, 22, 146, 26));
    Label2 = beschriftung(this, "Label2", "Im Internet gefundene aktuelle Version", 24, 64);
    Panel3 = anzeige(this, "Panel3", QRect(300, 58, 146, 26));

    version = knopf(this, "version", "Aktuelle Version des Herstellers abrufen", QRect(24, 104, 422, 30));
    Report = new QPlainTextEdit(this);
    Report->setObjectName("Report");
    Report->setGeometry(24, 144, 422, 70);
    Report->setReadOnly(true);
    Report->setFont(platform::pixelFont(schriftart, 13));
    download = knopf(this, "download", "Aktuelle Version downloaden", QRect(24, 224, 422, 30));
    Fertig = knopf(this, "Fertig", "Fertig", QRect(24, 280, 422, 30));

    connect(version, &QPushButton::clicked, this, platform::guarded(this, &TFUpdater::versionClick));
    connect(download, &QPushButton::clicked, this, platform::guarded(this, &TFUpdater::downloadClick));
    connect(Fertig, &QPushButton::clicked, this, platform::guarded(this, &TFUpdater::FertigClick));
}
