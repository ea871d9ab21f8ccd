#include "gui/workspace/ProjektVerwaltungZeichner.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

const QColor auswahlfarbe(0xE4, 0xE4, 0xE4);
const QColor listenfarbe(0xF9, 0xF9, 0xF9);

} // namespace

ProjektVerwaltungZeichner::ProjektVerwaltungZeichner(QObject* parent) : QStyledItemDelegate(parent) {}

void ProjektVerwaltungZeichner::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QRect rect = option.rect;
    painter->save();
    painter->fillRect(rect, option.state.testFlag(QStyle::State_Selected) ? auswahlfarbe : listenfarbe);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(rect.adjusted(5, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();

    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(option);
        fokus.backgroundColor = listenfarbe;
        const QWidget* widget = option.widget;
        QStyle* stil = widget ? widget->style() : QApplication::style();
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, painter, widget);
    }
}

QSize ProjektVerwaltungZeichner::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), eintragshoehe};
}
