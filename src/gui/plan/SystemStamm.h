#pragma once

#include "platform/Form.h"

#include <QStringList>

class QLabel;
class QLayout;
class QLineEdit;
class Projekt;
class TFKeldorImport;

namespace platform {
class ComboBox;
class Panel;
class SpeedButton;
class StringGrid;
} // namespace platform

// The systems window: adds servers ("IT-Systeme") or rooms ("IT-Räume") to the open project's
// plan, each as a heading row followed by every module of its kind's catalogue. The mode
// is the caption of the title panel, set by whoever opens the window.
class TFSystemStamm : public platform::Form
{
    Q_OBJECT

public:
    // `projekt`: the open project whose plan it adds to; `importfenster`: the import window its
    // import buttons open. Both must outlive the window.
    TFSystemStamm(Projekt& projekt, TFKeldorImport& importfenster, QWidget* parent = nullptr);

    // The mode shown in the title panel: "IT-Systeme", "IT-Räume" or, before anyone set one, empty.
    void setModus(const QString& modus);
    QString modus() const;

    // Lays out a list grid: 100 rows, 4 columns, the titles and the running numbers.
    static void Kopf_Grid(platform::StringGrid& String_Grid, const QString& Text);

    void einfuegen_ServerClick();
    void FertigClick();
    void KELDORImport1Click();
    void ImportTextfile1Click();
    // Inserts every line of the hand-over file, as "Einfügen" would with its name and kind.
    void Import_Daten_einfuegen();

    // The bare names of the servers or rooms listed, for the import window's presence marks.
    QStringList vorhandeneNamen() const;
    QStringList arten() const;

    platform::Panel* linkesPanel = nullptr;
    platform::SpeedButton* KELDORImport1 = nullptr;
    platform::SpeedButton* ImportTextfile1 = nullptr;
    platform::SpeedButton* Fertig = nullptr;
    platform::Panel* Titel_Panel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Server_Name = nullptr;
    platform::SpeedButton* einfuegen_Server = nullptr;
    QLabel* Label2 = nullptr;
    platform::ComboBox* ComboServer = nullptr;
    platform::StringGrid* Liste_grid = nullptr;

protected:
    void activated() override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutAufbauen();
    void knoepfeAufbauen();
    QLayout* felderAufbauen(QWidget* rechts);
    QLayout* listeAufbauen(QWidget* rechts);
    // Inserts one server or room of the given name and kind.
    void einfuegen(const QString& feldtext, const QString& artText);
    bool importMoeglich() const;
    // Shows the import window in its mode and inserts what it handed over.
    void importieren(const QString& importModus, const QString& pfad);

    QLabel* m_titel = nullptr;
    Projekt& m_projekt;
    TFKeldorImport& m_importfenster;
    // The bare name of each list row, row by row; what the duplicate test compares.
    QStringList m_namen;
};
