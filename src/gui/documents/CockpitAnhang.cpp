/*
 * Builds and runs the documents window's list: rows are read from the pool file and the store
 * folder, copies are added, removed, opened, printed and refreshed, and the pool file is written
 * back on closing. The rows live only in the tree widget; zeileZeigen writes an anhang::Zeile into
 * an item's columns, zeileLesen reads it back, and zeilen() collects every row. m_ordner caches
 * the store folder's file list and is read again by ordnerLesen around each file operation.
 * FormShow must set the store folder before the window is activated, and m_geoeffnet, set only at
 * the end of building the list, decides whether closing writes the pool file.
 */
#include "gui/documents/CockpitAnhang.h"

#include "gui/workspace/Vorlauf.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Guard.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Column indices of the list, used both by zeileZeigen and zeileLesen; their order matches the
// seven header labels. The row's check mark is kept on the file column.
enum Spalte
{
    spalteDatei,
    spalteBezeichnung,
    spalteKopierDatum,
    spalteOriginalDatum,
    spalteStatus,
    spalteOrigPfad,
    spaltePfad
};

const QString keinProgramm =
    QStringLiteral("kein ausführbares Programm gefunden !\r\nnot executable program found !");

QString ungueltigeEndungMeldung(const QString& pfad)
{
    return QStringLiteral("Dateien mit folgenden Extension sind nicht erlaubt:\n\r"
                          ".exe   .com   .bat   .cmd   .hta   .pif   .scf   .scr\n\r"
                          "\n\r"
                          "Diese Datei wird als Dokumenten-Anhang nicht zugelassen: \n\r") +
           pfad;
}

// A name shown in a message: a TAB or a line break in it would tear the message apart.
QString lesbar(const QString& name)
{
    return anhang::bezeichnungBereinigen(name);
}

// A name the pool file could not give back would lose its entry.
QString unspeicherbarMeldung(const QString& pfad)
{
    return QStringLiteral("Der Dateiname oder Pfad enthält Zeichen, die in der Dokumentenliste nicht "
                          "gespeichert werden können:\n\r") +
           lesbar(pfad);
}

// One line per name after the explanation, each made readable by lesbar.
QString verloreneBezeichnungenMeldung(const QStringList& namen)
{
    QString text = QStringLiteral("Die Bezeichnung dieser Dokumente kann nicht gespeichert werden, weil ihr "
                                  "Dateiname Zeichen enthält, die die Dokumentenliste nicht aufnehmen kann "
                                  "(Tabulator, Zeilenumbruch oder Zeichen außerhalb von Windows-1252):");
    for (const QString& name : namen)
        text += QStringLiteral("\n\r") + lesbar(name);
    return text;
}

const QString keinDrucker = QStringLiteral("Es ist kein Drucker eingerichtet.");

// Names each copy the print service refused, one per line, in one message after the whole print
// run.
QString abgelehntMeldung(const QStringList& pfade)
{
    return QStringLiteral("Der Druckdienst hat diese Dokumente nicht angenommen:\n\r") +
           pfade.join(QStringLiteral("\n\r"));
}

} // namespace

TFCockpitAnhang::TFCockpitAnhang(QWidget* parent) : platform::Form(parent)
{
    layoutAufbauen();
}

TFCockpitAnhang::~TFCockpitAnhang() = default;

// The store folder given here is what ablage() returns to FormActivate and every command, so it
// must be set before the window is activated.
void TFCockpitAnhang::FormShow(bool hauptfensterMaximiert, const QString& ablage)
{
    m_ablage = ablage;
    if (hauptfensterMaximiert)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// m_geoeffnet is cleared before the rebuild, and FormActivate sets it only after the rows are in
// the list; if the rebuild stops earlier, zurückClick writes no pool file.
void TFCockpitAnhang::activated()
{
    m_geoeffnet = false;
    platform::runCommand([this] { FormActivate(); });
}

void TFCockpitAnhang::FormActivate()
{
    Anhang_ListView->clear();
    // Only for this store folder is the pool file path set here; for any other, m_poolDatei keeps
    // the value it had.
    if (m_ablage == Vorlauf::Anhang_uebergeordnete_Dokus_Verz)
        m_poolDatei = platform::joinPath(Vorlauf::Anhang_Verz, anhang::poolDateiName);

    // The folder list must be current before Anhang_Listview_Fuellen, which takes m_ordner to
    // match the pool entries against the files present.
    ordnerLesen();
    std::vector<anhang::Zeile> liste = anhang::Anhang_Listview_Fuellen(
        anhang::poolLesen(m_poolDatei), m_ordner, ablage(), Vorlauf::Hauptverz);
    anhang::Dokumente_auf_Aktualitaet_pruefen(liste);
    for (const anhang::Zeile& zeile : liste)
        zeileZeigen(new QTreeWidgetItem(Anhang_ListView), zeile);
    // No row has the focus mark after a rebuild, so bezeichnungFreigeben disables the label field
    // until the user picks a row.
    Anhang_ListView->setCurrentItem(nullptr);
    bezeichnungFreigeben();
    m_geoeffnet = true;

    Speicherort_Label->setText(QStringLiteral("Dokumentenpfad:  ") + ablage());
    Speicherort_Label->adjustSize();
    Anhang_Bez->setText({});
    Hinweis_Panel->setText({});
    Ori_Pfad_Name->setText({});
}

void TFCockpitAnhang::ordnerLesen()
{
    m_ordner = platform::folderFiles(ablage());
}

void TFCockpitAnhang::bezeichnungFreigeben()
{
    // A label needs a row to go to: without one, what the user typed would be dropped.
    Anhang_Bez->setEnabled(fokusZeile() != nullptr);
}

void TFCockpitAnhang::zeileZeigen(QTreeWidgetItem* item, const anhang::Zeile& zeile)
{
    // The check flag gives the file column its box; the row's mark becomes its check state.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setText(spalteDatei, zeile.datei);
    item->setText(spalteBezeichnung, zeile.bezeichnung);
    item->setText(spalteKopierDatum, zeile.kopierDatum);
    item->setText(spalteOriginalDatum, zeile.originalDatum);
    item->setText(spalteStatus, zeile.status);
    item->setText(spalteOrigPfad, zeile.origPfad);
    item->setText(spaltePfad, zeile.pfad);
    item->setCheckState(spalteDatei, zeile.markiert ? Qt::Checked : Qt::Unchecked);
}

// Texts come back in Spalte order and the mark from the file column's check state, so
// zeileZeigen(item, zeileLesen(item)) leaves a row unchanged.
anhang::Zeile TFCockpitAnhang::zeileLesen(const QTreeWidgetItem* item) const
{
    return {item->text(spalteDatei),       item->text(spalteBezeichnung),
            item->text(spalteKopierDatum), item->text(spalteOriginalDatum),
            item->text(spalteStatus),      item->text(spalteOrigPfad),
            item->text(spaltePfad),        item->checkState(spalteDatei) == Qt::Checked};
}

std::vector<anhang::Zeile> TFCockpitAnhang::zeilen() const
{
    std::vector<anhang::Zeile> alle;
    for (int i = 0; i < Anhang_ListView->topLevelItemCount(); ++i)
        alle.push_back(zeileLesen(Anhang_ListView->topLevelItem(i)));
    return alle;
}

QTreeWidgetItem* TFCockpitAnhang::fokusZeile() const
{
    return Anhang_ListView->currentItem();
}

void TFCockpitAnhang::Anhang_ListViewSelectItem(QTreeWidgetItem* zeile)
{
    if (!zeile)
        return;
    // The hint text is derived from the row's values; the source path label resizes to its text,
    // and the focus goes back to the list.
    const anhang::Zeile werte = zeileLesen(zeile);
    Anhang_Bez->setText(werte.bezeichnung);
    Hinweis_Panel->setText(anhang::hinweis(werte));
    Ori_Pfad_Name->setText(werte.pfad);
    Ori_Pfad_Name->adjustSize();
    Anhang_ListView->setFocus();
}

void TFCockpitAnhang::Anhang_BezExit()
{
    QTreeWidgetItem* zeile = fokusZeile();
    if (!zeile)
        return;
    // The label is cleaned before it goes into the row; clearing the modified flag keeps
    // zurueckClick from applying the same text a second time.
    zeile->setText(spalteBezeichnung, anhang::bezeichnungBereinigen(Anhang_Bez->text()));
    Anhang_Bez->setModified(false);
}

void TFCockpitAnhang::CheckBox1Click()
{
    // Every row takes the box's one state, so rows marked one by one are all set alike.
    const Qt::CheckState zustand = CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < Anhang_ListView->topLevelItemCount(); ++i)
        Anhang_ListView->topLevelItem(i)->setCheckState(spalteDatei, zustand);
}

void TFCockpitAnhang::zurueckClick()
{
    // "zurück" takes no focus, so a label still being typed has not been left yet.
    if (Anhang_Bez->isModified())
        Anhang_BezExit();
    if (m_geoeffnet) {
        const std::vector<anhang::Zeile> alle = zeilen();
        // Labels that the pool file cannot hold are only reported; the pool file is still written
        // with all rows.
        const QStringList verloren = anhang::verloreneBezeichnungen(alle);
        if (!verloren.isEmpty())
            platform::dialogs().showMessage(verloreneBezeichnungenMeldung(verloren));
        platform::runCommand([&] { anhang::Alles_in_Anhang_Pool_INI_speichern(m_poolDatei, alle); });
    }
    closeModal(QDialog::Accepted);
}

// A forbidden extension or a name the pool file cannot hold ends the whole run with a message,
// keeping the copies made for earlier files; a failed copy skips just that file.
void TFCockpitAnhang::Anhang_einfuegenClick()
{
    const QStringList dateien = platform::dialogs().openFileNames(QStringLiteral("Öffnen"), {}, {});
    QTreeWidgetItem* letzte = nullptr;
    for (const QString& datei : dateien) {
        if (anhang::ungueltigeEndung(datei)) {
            platform::dialogs().showMessage(ungueltigeEndungMeldung(datei));
            return;
        }
        anhang::Zeile neu = anhang::neueZeile(datei, Vorlauf::Hauptverz, platform::today());
        if (!anhang::poolTauglich(neu.datei) || !anhang::poolTauglich(neu.pfad)) {
            platform::dialogs().showMessage(unspeicherbarMeldung(datei));
            return;
        }
        // A copy there in another letter case is this document's copy: it is replaced, never joined
        // by a second file that Windows could not tell apart from it.
        ordnerLesen();
        // The folder is read again so that an existing copy under another letter case is found and
        // its name is taken over.
        const QString vorhanden = anhang::nameImOrdner(m_ordner, neu.datei);
        if (!vorhanden.isEmpty())
            neu.datei = vorhanden;
        const QString kopie = anhang::kopiePfad(ablage(), neu);
        if (!platform::copyFileOver(datei, kopie)) {
            // The copy of the same name, if any, keeps its content and its row.
            platform::dialogs().showError(
                QStringLiteral("Datei \"%1\" kann nicht erstellt werden.").arg(kopie));
            continue;
        }
        ordnerLesen();
        // The copy gets the current time as its write time, after the folder was read again.
        platform::setLastWriteTime(kopie, platform::now());
        // Only when the folder lists the copy under exactly this name does the row get added.
        if (anhang::nameImOrdner(m_ordner, neu.datei) != neu.datei)
            continue;
        // A row with the same trimmed file name is removed, so the new row replaces it at the end
        // of the list.
        for (int i = 0; i < Anhang_ListView->topLevelItemCount(); ++i) {
            if (platform::windowsTrim(Anhang_ListView->topLevelItem(i)->text(spalteDatei)) == neu.datei) {
                delete Anhang_ListView->takeTopLevelItem(i);
                break;
            }
        }
        letzte = new QTreeWidgetItem(Anhang_ListView);
        zeileZeigen(letzte, neu);
    }
    if (letzte) {
        // The label typed next belongs to the document just added.
        Anhang_ListView->setCurrentItem(letzte);
        Anhang_ListViewSelectItem(letzte);
    }
}

void TFCockpitAnhang::PaintBox1MouseDown()
{
    std::vector<anhang::Zeile> alle = zeilen();
    // aktualisieren changes the rows in place; they are written back by index, which needs the
    // list and the vector to keep the same order and size.
    const QString bericht = anhang::aktualisieren(alle, ablage(), Vorlauf::Hauptverz, platform::now());
    for (int i = 0; i < Anhang_ListView->topLevelItemCount(); ++i)
        zeileZeigen(Anhang_ListView->topLevelItem(i), alle.at(static_cast<std::size_t>(i)));
    platform::dialogs().showMessage(bericht);
}

void TFCockpitAnhang::Anhang_anzeigenClick()
{
    const QTreeWidgetItem* zeile = fokusZeile();
    if (!zeile)
        return;
    // Opens the copy in the store folder: nothing happens without a focused row or when the copy
    // is missing, a beep answers paths never to be opened and a failed open.
    const QString pfad = anhang::kopiePfad(ablage(), zeileLesen(zeile));
    if (!platform::fileExists(pfad))
        return;
    if (anhang::nieOeffnen(pfad)) {
        platform::dialogs().beep();
        return;
    }
    if (platform::dialogs().associatedProgram(pfad).isEmpty()) {
        platform::dialogs().showMessage(keinProgramm);
        return;
    }
    if (!platform::dialogs().shellOpen(pfad))
        platform::dialogs().beep();
}

void TFCockpitAnhang::Orig_anzeigenClick()
{
    const QTreeWidgetItem* zeile = fokusZeile();
    if (!zeile)
        return;
    const QString gespeichert = platform::windowsTrim(zeile->text(spaltePfad));
    if (gespeichert.isEmpty())
        return;
    // The stored source path is trimmed and resolved against the main folder before it is checked
    // and opened; the open's result is not checked.
    const QString pfad = anhang::quellPfadAufloesen(gespeichert, Vorlauf::Hauptverz);
    if (!platform::fileExists(pfad))
        return;
    if (anhang::nieOeffnen(pfad)) {
        platform::dialogs().beep();
        return;
    }
    if (platform::dialogs().associatedProgram(pfad).isEmpty()) {
        platform::dialogs().showMessage(keinProgramm);
        return;
    }
    platform::dialogs().shellOpen(pfad);
}

void TFCockpitAnhang::druckenClick()
{
    if (platform::dialogs().printerNames().isEmpty()) {
        platform::dialogs().showMessage(keinDrucker);
        return;
    }
    // An empty name means no printer was chosen.
    const QString drucker = platform::dialogs().choosePrinter(m_drucker);
    if (drucker.isEmpty())
        return;
    QStringList abgelehnt;
    for (const anhang::Zeile& zeile : zeilen()) {
        if (!zeile.markiert)
            continue;
        const QString pfad = anhang::kopiePfad(ablage(), zeile);
        // A marked copy that is missing, never to be opened or without a program stops the run;
        // rows after it are not printed.
        if (!platform::fileExists(pfad) || anhang::nieOeffnen(pfad))
            break;
        if (platform::dialogs().associatedProgram(pfad).isEmpty())
            break;
        if (!platform::dialogs().shellPrintTo(pfad, drucker))
            abgelehnt << pfad;
    }
    if (!abgelehnt.isEmpty())
        platform::dialogs().showMessage(abgelehntMeldung(abgelehnt));
}

void TFCockpitAnhang::Anhang_entfernenClick()
{
    QTreeWidgetItem* zeile = fokusZeile();
    if (!zeile)
        return;
    // Deletes the copy, waits 100 ms and reads the folder again before the row is touched.
    const bool geloescht = platform::deleteFile(anhang::kopiePfad(ablage(), zeileLesen(zeile)));
    platform::pause(100);
    ordnerLesen();
    if (!geloescht) {
        // The copy is still there; its row stays, so the pool file keeps naming it.
        platform::dialogs().beep();
        return;
    }
    // Otherwise the list would focus the next row, and a second press would delete a copy the user
    // never chose. The fields above the list go on showing the removed row.
    Anhang_ListView->setCurrentItem(nullptr);
    delete zeile;
}
