/*
 * Drives profile building for modules. A checkable module list is read from the module-list file,
 * and its ticked entries are copied into a work grid. A second checkable list holds the lines of a
 * file the user opens; it can be ticked from that file's title lines or against a cleaned file,
 * and then written out. The anonymous helpers turn each list widget into a parallel list of texts
 * and a parallel list of ticks matched by position, so the core functions work on plain lists and
 * their results map back row for row. Every path comes from profilpfadeVon(Vorlauf::Dir), computed
 * afresh on each call.
 */
#include "gui/import/Profil_erstellen.h"

#include "core/import/Profilerstellung.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace {

QStringList zeilenVon(const QListWidget* liste)
{
    QStringList zeilen;
    zeilen.reserve(liste->count());
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->text();
    return zeilen;
}

QList<bool> markierungenVon(const QListWidget* liste)
{
    QList<bool> markiert;
    markiert.reserve(liste->count());
    for (int i = 0; i < liste->count(); ++i)
        markiert << (liste->item(i)->checkState() == Qt::Checked);
    return markiert;
}

void markieren(QListWidget* liste, const QList<bool>& markiert)
{
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(markiert.value(i) ? Qt::Checked : Qt::Unchecked);
}

void alleMarkieren(QListWidget* liste, bool markiert)
{
    markieren(liste, QList<bool>(liste->count(), markiert));
}

void fuellen(QListWidget* liste, const QStringList& zeilen)
{
    // Updates are off while the list is refilled and on again afterwards. Every item is checkable
    // and starts unticked.
    liste->setUpdatesEnabled(false);
    liste->clear();
    for (const QString& zeile : zeilen) {
        auto* eintrag = new QListWidgetItem(zeile);
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
        liste->addItem(eintrag);
    }
    liste->setUpdatesEnabled(true);
}

Profilpfade pfade()
{
    // No copy is kept: each caller gets paths built from the current Vorlauf::Dir.
    return profilpfadeVon(Vorlauf::Dir);
}

} // namespace

TFProfil_erstellen::TFProfil_erstellen(QWidget* parent) : platform::Form(parent)
{
    layoutAufbauen();
    verbindungenHerstellen();
}

void TFProfil_erstellen::verbindungenHerstellen()
{
    using platform::guarded;
    using W = TFProfil_erstellen;
    connect(CheckBox1, &QCheckBox::clicked, this, guarded(this, &W::CheckBox1Click));
    connect(check_Untertitel, &QCheckBox::clicked, this, guarded(this, &W::check_UntertitelClick));
    connect(uebernehmen, &platform::SpeedButton::clicked, this, guarded(this, &W::uebernehmenClick));
    connect(Master_Massnahme_erstellen, &platform::SpeedButton::clicked, this,
            guarded(this, &W::Master_Massnahme_erstellenClick));
    connect(SpeedButton1, &platform::SpeedButton::clicked, this, guarded(this, &W::SpeedButton1Click));
    connect(SpeedButton2, &platform::SpeedButton::clicked, this, guarded(this, &W::SpeedButton2Click));
    connect(Master_bereinigen_speichern, &platform::SpeedButton::clicked, this,
            guarded(this, &W::Master_bereinigen_speichernClick));
    connect(Auswahl_apeichern, &platform::SpeedButton::clicked, this,
            guarded(this, &W::Auswahl_apeichernClick));
    connect(Auswahl_holen, &platform::SpeedButton::clicked, this, guarded(this, &W::Auswahl_holenClick));
    connect(BSI_PDF_Wandeln, &platform::SpeedButton::clicked, this, guarded(this, &W::BSI_PDF_WandelnClick));
    connect(Fertig, &platform::SpeedButton::clicked, this, guarded(this, &W::FertigClick));
}

void TFProfil_erstellen::showEvent(QShowEvent* event)
{
    setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

void TFProfil_erstellen::activated()
{
    // runCommand receives the whole activation, including reading the module list.
    platform::runCommand([this] { FormActivate(); });
}

void TFProfil_erstellen::FormActivate()
{
    spaltenbreitenSetzen();
    // A module list that cannot be read leaves the list empty, and the count says so.
    fuellen(CheckListBox1, {});
    Panel1->setText(QStringLiteral("0"));
    const QStringList zeilen = platform::readTextFile(pfade().bausteinliste);
    fuellen(CheckListBox1, zeilen);
    Panel1->setText(QString::number(zeilen.size()));
}

void TFProfil_erstellen::spaltenbreitenSetzen()
{
    // The number column is 10 pixels wider than the old tool's: the longest module numbers
    // ("OPS.1.1.2") need them in the fonts this system draws with.
    Arbeit_Grid->setColWidth(0, 60);
    Arbeit_Grid->setColWidth(1, 350);
    Arbeit_Grid->setColWidth(2, 350);
}

void TFProfil_erstellen::CheckBox1Click()
{
    alleMarkieren(CheckListBox1, CheckBox1->isChecked());
}

void TFProfil_erstellen::check_UntertitelClick()
{
    alleMarkieren(checkbox_Untertitel, check_Untertitel->isChecked());
}

void TFProfil_erstellen::uebernehmenClick()
{
    // The first two rows stay empty; building starts below them.
    Arbeit_Grid->beginUpdate();
    for (int r = 0; r < Arbeit_Grid->rowCount(); ++r)
        Arbeit_Grid->clearRow(r);
    // Rows 0 and 1 are the empty rows; each ticked module is then appended. With three modules
    // ticked, they land in rows 2 to 4 and the count ends at 5.
    Arbeit_Grid->setRowCount(2);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* eintrag = CheckListBox1->item(i);
        if (eintrag->checkState() != Qt::Checked)
            continue;
        // Splits the list line into the number and title written into columns 0 and 1.
        const Baustein baustein = bausteinAusListenzeile(eintrag->text());
        const int zeile = Arbeit_Grid->rowCount();
        Arbeit_Grid->setRowCount(zeile + 1);
        Arbeit_Grid->setCell(0, zeile, baustein.nummer);
        Arbeit_Grid->setCell(1, zeile, baustein.titel);
    }
    Arbeit_Grid->endUpdate();
}

void TFProfil_erstellen::Master_Massnahme_erstellenClick()
{
    const QString ziel = dateiSpeichern();
    // A cancelled save dialog returns an empty path, so nothing is written.
    if (ziel.isEmpty())
        return;
    QList<Baustein> bausteine;
    // Takes columns 0 and 1 of every row from row 1 down, in grid order, and passes them with the
    // cross-table file to katalogSchreiben.
    for (int r = 1; r < Arbeit_Grid->rowCount(); ++r)
        bausteine.append({Arbeit_Grid->cell(0, r), Arbeit_Grid->cell(1, r)});
    katalogSchreiben(pfade().kreuztabelle, bausteine, ziel);
}

void TFProfil_erstellen::SpeedButton1Click()
{
    const QString pfad = dateiOeffnen();
    if (pfad.isEmpty())
        return;
    const QStringList zeilen = platform::readTextFile(pfad);
    fuellen(checkbox_Untertitel, zeilen);
    // titelsaetze gives one tick per line, applied by position, so the opened file's title lines
    // start ticked.
    markieren(checkbox_Untertitel, titelsaetze(zeilen));
    Label2->setText(pfad);
    // The label shows the opened file and the count of its lines.
    anz->setText(QString::number(zeilen.size()));
}

void TFProfil_erstellen::SpeedButton2Click()
{
    const QString pfad = dateiOeffnen();
    if (pfad.isEmpty())
        return;
    const QStringList bereinigt = platform::readTextFile(pfad);
    // The list's own lines stay as they are. Only their ticks are replaced by gleicheZeilen, which
    // compares them with the cleaned file's lines.
    markieren(checkbox_Untertitel, gleicheZeilen(zeilenVon(checkbox_Untertitel), bereinigt));
}

void TFProfil_erstellen::Master_bereinigen_speichernClick()
{
    const QString ziel = dateiSpeichern();
    if (ziel.isEmpty())
        return;
    // Only ticked lines are kept, in list order; their number is reported after writing.
    const QStringList zeilen =
        markierteZeilen(zeilenVon(checkbox_Untertitel), markierungenVon(checkbox_Untertitel));
    katalogzeilenSchreiben(ziel, zeilen);
    platform::dialogs().showMessage(QStringLiteral("alles erledigt\r\nANZAHL: %1").arg(zeilen.size()));
}

void TFProfil_erstellen::Auswahl_apeichernClick()
{
    // Saves the ticked module lines under the name in the combo box's edit field, in the data
    // folder.
    profilSpeichern(pfade().datenVerz, ComboBox1->currentText(),
                    markierteZeilen(zeilenVon(CheckListBox1), markierungenVon(CheckListBox1)));
}

void TFProfil_erstellen::Auswahl_holenClick()
{
    // The profile is read before any tick goes: one that cannot be read leaves the choice as it was.
    const QStringList profil = profilLesen(pfade().datenVerz, ComboBox1->currentText());
    // profilMarkierungen gives one tick per module line, and markieren applies them by position.
    markieren(CheckListBox1, profilMarkierungen(zeilenVon(CheckListBox1), profil));
}

void TFProfil_erstellen::BSI_PDF_WandelnClick()
{
    const Profilpfade p = pfade();
    // Nothing is copied unless the user confirms, with both the source and the target folder
    // shown.
    if (!platform::dialogs().confirmDestructive(
            QStringLiteral("wirklich PDF umbenennen\r\nQuelle =  %1\r\nziel =  %2")
                .arg(p.pdfQuelle, p.katalogVerz)))
        return;
    const Kopierbericht bericht = bausteinPdfsKopieren(p.pdfQuelle, p.katalogVerz);
    // Only failed copies produce a message; a run without errors ends silently.
    if (!bericht.fehler.isEmpty())
        platform::dialogs().showMessage(kopierfehlerMeldung(bericht.fehler));
}

void TFProfil_erstellen::FertigClick()
{
    closeModal(0);
}

QString TFProfil_erstellen::dateiOeffnen()
{
    // Until a file was chosen, the dialogs start where the tool keeps its data.
    const QString start = m_letzteGeoeffnete.isEmpty() ? pfade().datenVerz : m_letzteGeoeffnete;
    const QString pfad = platform::dialogs().openFileName(QStringLiteral("Öffnen"), start, QString());
    // Only a chosen file is remembered, so a cancelled dialog keeps the previous start. Saving
    // keeps its own start in dateiSpeichern.
    if (!pfad.isEmpty())
        m_letzteGeoeffnete = pfad;
    return pfad;
}

QString TFProfil_erstellen::dateiSpeichern()
{
    // Starts in the data folder until a file has been saved, then at the last saved file; opening
    // keeps its own start.
    const QString start = m_letzteGespeicherte.isEmpty() ? pfade().datenVerz : m_letzteGespeicherte;
    const QString pfad =
        platform::dialogs().saveFileName(QStringLiteral("Speichern unter"), start, QString());
    if (!pfad.isEmpty())
        m_letzteGespeicherte = pfad;
    return pfad;
}
