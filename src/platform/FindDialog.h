#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {

// The find dialog of the old window platform, which Qt lacks: a small window that stays open
// beside its owner without blocking it, with the search text, the whole-word and letter-case
// options, the direction and the buttons "Weitersuchen" and "Abbrechen". It keeps its text and
// settings from one showing to the next; "Weitersuchen" and Return ask for the next hit.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget* owner = nullptr);

    QString findText() const;
    void setFindText(const QString& text);
    // Shows the dialog, or raises it when it is open already, ready for a new text: its field has
    // the keyboard and its text is selected.
    void execute();

    QLineEdit* textEdit = nullptr;
    QCheckBox* ganzesWort = nullptr;
    QCheckBox* grossKlein = nullptr;
    QRadioButton* nachOben = nullptr;
    QRadioButton* nachUnten = nullptr;
    QPushButton* weitersuchen = nullptr;
    QPushButton* abbrechen = nullptr;

signals:
    void find();
};

} // namespace platform
