#include "gui/workspace/ProjektVerwaltungZeichner.h"

#include "platform/Gestaltung.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

ProjektVerwaltungZeichner::ProjektVerwaltungZeichner(QObject* parent) : QStyledItemDelegate(parent) {}

void ProjektVerwaltungZeichner::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QRect rect = option.rect;
    painter->save();
    painter->fillRect(rect, option.state.testFlag(QStyle::State_Selected) ? platform::colours::panel
                                                                          : platform::colours::listFace);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(rect.adjusted(5, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();

    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(option);
        fokus.backgroundColor = platform::colours::listFace;
        const QWidget* widget = option.widget;
        QStyle* stil = widget ? widget->style() : QApplication::style();
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, painter, widget);
    }
}

QSize ProjektVerwaltungZeichner::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), eintragshoehe};
}
