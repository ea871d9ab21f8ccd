// The update window's controls: their places, captions, fonts and colours.
#include "gui/workspace/Updater.h"

#include "platform/Gestaltung.h"
#include "platform/Guard.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const platform::ButtonLook knopf{platform::msSansSerif(13)};
const platform::TextLook beschriftung{platform::msSansSerif(13)};

// A sunken box that shows a version. It has a face of its own, as a panel has: on the white window
// the light lower and right edges of its frame would vanish and the box look cut open there.
QLabel* anzeige(QWidget* fenster, const char* name, const QRect& ort)
{
    auto* panel = new QLabel(fenster);
    panel->setObjectName(name);
    panel->setGeometry(ort);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::setBackgroundColour(*panel, platform::colours::windowFace);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(platform::msSansSerif(13, true));
    return panel;
}

} // namespace

void TFUpdater::layoutAufbauen()
{
    using platform::pushButtonAt;

    // Left only through "Fertig".
    setCloseBox(CloseBox::None);
    platform::setWindowLook(
        *this,
        {.name = "FUpdater", .title = "Updater", .size = {470, 330}, .fixedSize = true, .face = Qt::white});

    Label1 = platform::labelAt(this, "Label1", "eingesetzte Version", 24, 28, beschriftung);
    jetzige_Version = anzeige(this, "jetzige_Version", QRect(300, 22, 146, 26));
    Label2 =
        platform::labelAt(this, "Label2", "Im Internet gefundene aktuelle Version", 24, 64, beschriftung);
    Panel3 = anzeige(this, "Panel3", QRect(300, 58, 146, 26));

    version = pushButtonAt(this, "version", "Aktuelle Version des Herstellers abrufen",
                           QRect(24, 104, 422, 30), knopf);
    Report = new QPlainTextEdit(this);
    Report->setObjectName("Report");
    Report->setGeometry(24, 144, 422, 70);
    Report->setReadOnly(true);
    Report->setFont(platform::msSansSerif(13));
    download = pushButtonAt(this, "download", "Aktuelle Version downloaden", QRect(24, 224, 422, 30), knopf);
    Fertig = pushButtonAt(this, "Fertig", "Fertig", QRect(24, 280, 422, 30), knopf);

    connect(version, &QPushButton::clicked, this, platform::guarded(this, &TFUpdater::versionClick));
    connect(download, &QPushButton::clicked, this, platform::guarded(this, &TFUpdater::downloadClick));
    connect(Fertig, &QPushButton::clicked, this, platform::guarded(this, &TFUpdater::FertigClick));
}
