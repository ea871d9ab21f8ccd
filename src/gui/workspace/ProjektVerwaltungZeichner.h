#pragma once

#include <QStyledItemDelegate>

// Paints the entries of the project list as the list always looked: a light grey bar behind the
// chosen entry, the name in black a little in from the corner, every entry 25 pixels high.
class ProjektVerwaltungZeichner : public QStyledItemDelegate
{
public:
    static constexpr int eintragshoehe = 25;

    explicit ProjektVerwaltungZeichner(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
