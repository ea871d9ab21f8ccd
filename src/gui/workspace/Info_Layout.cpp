// The about box's controls: their places, captions, fonts and colours.
#include "gui/workspace/Info.h"

#include "platform/Gestaltung.h"
#include "platform/Panel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor lila(0x80, 0x00, 0x80);

// The about box's captions: purple Arial in bold.
QLabel* beschriftung(QWidget* panel, const char* name, const QString& text, int x, int y, int pixel)
{
    return platform::labelAt(panel, name, text, x, y, {platform::arial(pixel, true), lila});
}

} // namespace

void TFInfo::layoutAufbauen()
{
    // Closed with its close box only; no button, no resizing.
    setCloseBox(CloseBox::Normal);
    platform::setWindowLook(*this,
                            {.name = "FInfo", .title = "Information", .size = {330, 150}, .fixedSize = true});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = platform::panel(this, "Panel1", Qt::white);
    layout->addWidget(Panel1);

    Produktname = beschriftung(Panel1, "Produktname", "TARVIK", 40, 28, 24);
    Versionstitel = beschriftung(Panel1, "Versionstitel", "Version: ", 42, 84, 13);
    // The build's version; nothing changes it at run time.
    LabelVersion = beschriftung(Panel1, "LabelVersion", QStringLiteral(TARVIK_VERSION),
                                Versionstitel->geometry().right() + 1, 84, 13);
}
