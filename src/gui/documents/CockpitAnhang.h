#pragma once

#include "core/documents/Anhangpool.h"
#include "platform/Form.h"

#include <QPrinter>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class Panel;
class SpeedButton;
} // namespace platform

// The documents window: copies of the user's documents kept in the store folder, listed with their
// label, copy date and source from the pool file. The main window names the store folder each time
// before it opens the window.
class TFCockpitAnhang : public platform::Form
{
    Q_OBJECT

public:
    explicit TFCockpitAnhang(QWidget* parent = nullptr);
    ~TFCockpitAnhang() override;

    // Before each showing: the store folder this showing works on; maximised when the main window is.
    void FormShow(bool hauptfensterMaximiert, const QString& ablage);
    QString ablage() const { return m_ablage; }
    // The pool file of this showing, set on opening when the store folder has one.
    QString poolDatei() const { return m_poolDatei; }
    // Each opening: the pool file's path, the list from the pool file and the store folder, the
    // age check, the fields above the list emptied.
    void FormActivate();

    // The selected row's label, hint and source path in the fields above the list.
    void Anhang_ListViewSelectItem(QTreeWidgetItem* zeile);
    // The label field's text becomes the focused row's label.
    void Anhang_BezExit();
    void CheckBox1Click();
    // Writes the pool file (unless the opening failed) and closes the window.
    void zurueckClick();

    void Anhang_einfuegenClick();
    // The refresh of the marked rows from their sources, with its report.
    void PaintBox1MouseDown();

    void Anhang_anzeigenClick();
    void Orig_anzeigenClick();
    void druckenClick();
    void Anhang_entfernenClick();

    // The rows as the list shows them, marks included.
    std::vector<anhang::Zeile> zeilen() const;
    // The row that has the keyboard focus mark; nullptr when none has.
    QTreeWidgetItem* fokusZeile() const;

    QWidget* Paintboxl_Title = nullptr;
    platform::Panel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Anhang_Bez = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Speicherort_Label = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Ori_Pfad_Name = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Hinweis_Panel = nullptr;
    QWidget* PaintBox1 = nullptr;
    platform::SpeedButton* zurueck = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QTreeWidget* Anhang_ListView = nullptr;
    platform::Panel* Panel2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* drucken = nullptr;

protected:
    void activated() override;

private:
    void layoutAufbauen();
    void titelAufbauen();
    void felderAufbauen();
    void befehleAufbauen();
    void listeAufbauen();
    void leisteAufbauen();
    void verbindungenHerstellen();
    void zeileZeigen(QTreeWidgetItem* item, const anhang::Zeile& zeile);
    anhang::Zeile zeileLesen(const QTreeWidgetItem* item) const;
    // The folder file list, read again from the store folder.
    void ordnerLesen();
    // The label field takes input only while a row has the focus mark.
    void bezeichnungFreigeben();

    QString m_ablage;
    QString m_poolDatei;
    std::vector<platform::FolderFile> m_ordner;
    // Set once the list was built from the pool file and the store folder; without it "zurück"
    // would write a pool file of nothing over the user's entries.
    bool m_geoeffnet = false;
    QPrinter m_drucker;
};
