#pragma once

#include "platform/Form.h"

#include <QStringList>

class QCheckBox;
class QLabel;
class QLayout;
class QPainter;
class QRect;
class QVBoxLayout;

namespace platform {
class ComboBox;
class Panel;
class SpeedButton;
class StringGrid;
} // namespace platform

// The import window: offers server or room names from a KELDOR data folder or from the lines of
// a text file, lets the user tick names and give each a kind, and hands the ticked ones to the
// systems window through the hand-over file "Arbeit": its modal showing returns Accepted when the
// user took names over, Rejected when the window was left any other way. It never touches the plan. The
// systems window sets the mode (title panel) and, for a text file, the path panel, and tells it what it
// holds, before it shows the window.
class TFKeldorImport : public platform::Form
{
    Q_OBJECT

public:
    explicit TFKeldorImport(QWidget* parent = nullptr);

    // The mode: "Import KELDOR Daten" or "Import Textfile".
    void setTitel(const QString& titel);
    QString titel() const;
    // The KELDOR folder or the text file's path.
    void setPfad(const QString& pfad);
    QString pfad() const;

    // What the systems window holds while this window is open: its mode ("IT-Systeme" or
    // "IT-Räume"), the bare names it lists and the kinds it offers.
    void setSystemfenster(const QString& modus, const QStringList& vorhandeneNamen, const QStringList& arten);

    // Loads the list of the KELDOR folder into the grid; a folder without the list empties the
    // path panel and asks for the folder.
    void Hole_Keldor_Daten(const QString& KeldorVerz);

    // The check box state drawn for a check cell's text: ticked for "true", unticked for
    // "false", greyed for anything else.
    static Qt::CheckState CheckBox(const QString& Value);

    void suche_Verz_ButtonClick();
    void CheckBox1Click();
    void uebernehmenClick();
    void abbrechenClick();

    platform::Panel* Panel_Titel = nullptr;
    platform::Panel* Panel_Pfad = nullptr;
    platform::SpeedButton* suche_Verz_Button = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    platform::StringGrid* Import_Grid = nullptr;
    platform::ComboBox* Art_Combo = nullptr;
    platform::Panel* linkesPanel = nullptr;
    platform::SpeedButton* abbrechen = nullptr;
    platform::SpeedButton* uebernehmen = nullptr;
    platform::Panel* unteresPanel = nullptr;
    QCheckBox* CheckBox1 = nullptr;

protected:
    void activated() override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutAufbauen();
    void knoepfeAufbauen();
    QLayout* pfadzeileAufbauen(QWidget* rechts);
    void gitterAufbauen(QWidget* rechts, QVBoxLayout& spalte);
    void verbindungenHerstellen();
    void Import_GridDrawCell(QPainter* painter, int col, int row, const QRect& rect);
    void Import_GridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Import_GridSelectCell(int col, int row, bool* canSelect);
    void Art_ComboSelect(int index);
    void zeilenLeeren(int zeilen);
    void aufArtZeileNull();

    QLabel* m_titel = nullptr;
    QLabel* m_pfad = nullptr;
    QString m_systemModus;
    QStringList m_vorhandeneNamen;
    QStringList m_arten;
};
