#include "StringGridDelegate.h"

#include "OneLineValidator.h"
#include "StringGrid.h"
#include "StringGridModel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace platform {

namespace {

// Set once the editor has taken up its cell; later refreshes of the same cell (the editor's
// own keystrokes coming back through the model) must neither move its cursor nor run
// getEditText again.
const char* const takenUpProperty = "stringGridTakenUp";

} // namespace

StringGridDelegate::StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    Q_UNUSED(option);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A cell is one line of a data file: a line break pasted or dropped into the editor would
    // split the row when it is stored and lose every cell after it.
    keepOnOneLine(*editor);
    const QPersistentModelIndex cell(index);
    StringGrid* grid = m_grid;
    connect(editor, &QLineEdit::textEdited, editor,
            [grid, cell](const QString& text) { grid->editorTextEdited(cell, text); });
    return editor;
}

void StringGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    if (!line->property(takenUpProperty).toBool()) {
        line->setProperty(takenUpProperty, true);
        emit m_grid->getEditText(m_grid->m_model->gridCol(index), m_grid->m_model->gridRow(index));
    }
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text)
        line->setText(text);
}

void StringGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (index.data(Qt::EditRole).toString() == line->text())
        return;
    model->setData(index, line->text(), Qt::EditRole);
    emit m_grid->cellEdited(m_grid->m_model->gridCol(index), m_grid->m_model->gridRow(index));
}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    emit m_grid->drawCell(painter, m_grid->m_model->gridCol(index), m_grid->m_model->gridRow(index),
                          option.rect);
    painter->restore();
}

bool StringGridDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !m_replaying && !m_grid->m_forwardingKey) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = 0;
        QString text;
        switch (m_grid->routeKey(keyEvent, &key, &text)) {
        case StringGrid::KeyFate::Swallowed:
            return true;
        case StringGrid::KeyFate::Unchanged:
            break;
        case StringGrid::KeyFate::Replaced: {
            QKeyEvent replacement(QEvent::KeyPress, key, keyEvent->modifiers(), text,
                                  keyEvent->isAutoRepeat(), ushort(keyEvent->count()));
            m_replaying = true;
            QCoreApplication::sendEvent(watched, &replacement);
            m_replaying = false;
            return true;
        }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace platform
