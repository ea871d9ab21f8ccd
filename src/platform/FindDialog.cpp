#include "platform/FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

FindDialog::FindDialog(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    setObjectName("FindDialog1");
    setWindowTitle("Suchen");
    setModal(false);

    auto* beschriftung = new QLabel("Suchen nach:", this);
    textEdit = new QLineEdit(this);
    textEdit->setObjectName("FindText");
    beschriftung->setBuddy(textEdit);
    ganzesWort = new QCheckBox("Nur ganzes Wort suchen", this);
    grossKlein = new QCheckBox("Groß-/Kleinschreibung", this);

    auto* richtung = new QGroupBox("Richtung", this);
    nachOben = new QRadioButton("Nach oben", richtung);
    nachUnten = new QRadioButton("Nach unten", richtung);
    nachUnten->setChecked(true);
    auto* richtungLayout = new QHBoxLayout(richtung);
    richtungLayout->addWidget(nachOben);
    richtungLayout->addWidget(nachUnten);

    weitersuchen = new QPushButton("Weitersuchen", this);
    weitersuchen->setObjectName("Weitersuchen");
    weitersuchen->setDefault(true);
    abbrechen = new QPushButton("Abbrechen", this);
    abbrechen->setObjectName("Abbrechen");

    auto* layout = new QGridLayout(this);
    layout->addWidget(beschriftung, 0, 0);
    layout->addWidget(textEdit, 0, 1, 1, 2);
    layout->addWidget(ganzesWort, 1, 0, 1, 2);
    layout->addWidget(grossKlein, 2, 0, 1, 2);
    layout->addWidget(richtung, 1, 2, 2, 1);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(weitersuchen);
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    layout->addLayout(knoepfe, 0, 3, 3, 1);

    // Nothing can be searched for without a text.
    connect(textEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { weitersuchen->setEnabled(!text.isEmpty()); });
    connect(weitersuchen, &QPushButton::clicked, this, &FindDialog::find);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::hide);
    // Laid out at once, so its controls have their places before the first showing too.
    adjustSize();
}

QString FindDialog::findText() const
{
    return textEdit->text();
}

void FindDialog::setFindText(const QString& text)
{
    textEdit->setText(text);
    weitersuchen->setEnabled(!text.isEmpty());
}

void FindDialog::execute()
{
    show();
    raise();
    activateWindow();
    // As the platform's own find dialog opens: the keyboard in the field and its text selected,
    // so what the user types replaces the last search instead of running on from it.
    textEdit->setFocus();
    textEdit->selectAll();
}

} // namespace platform
