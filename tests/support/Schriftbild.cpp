#include "support/Schriftbild.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace schriftbild {

std::pair<int, int> tintenzeilen(const QFont& font)
{
    const int grundlinie = 100;
    QImage bild(QFontMetrics(font).horizontalAdvance(hoechsteUndTiefste) + 20, 2 * grundlinie,
                QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.setFont(font);
        maler.setPen(Qt::black);
        maler.drawText(10, grundlinie, hoechsteUndTiefste);
    }
    std::pair<int, int> zeilen{0, -1};
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < 250) {
                if (zeilen.second < zeilen.first)
                    zeilen.first = y - grundlinie;
                zeilen.second = y - grundlinie;
                break;
            }
        }
    }
    return zeilen;
}

} // namespace schriftbild
