/*
 * Adds servers or rooms to the open project's plan. activated() resets the list grid and, when the
 * title caption names one of the two modes, fills the kind combo with that mode's kinds and lists
 * what systemeImPlan finds under all four module prefixes. einfuegen trims the name, rejects
 * duplicates found in m_namen and looks the kind up in the systemarten table. It then passes the
 * kind's catalogue path to MasterDatei_nach_Projektplan, writes the first free grid row and marks
 * the project's measures as changed. Both import buttons show the import window modally and, once
 * it is accepted, feed each hand-over line through the same einfuegen.
 */
#include "gui/plan/SystemStamm.h"

#include "core/plan/Projekt.h"
#include "core/plan/SystemStammDaten.h"
#include "gui/import/KeldorImport.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString itSysteme = QStringLiteral("IT-Systeme");
const QString itRaeume = QStringLiteral("IT-Räume");

struct Systemart
{
    // Refers to itSysteme or itRaeume, which are defined above the table and so are built before
    // it on its first use. systemart compares it by value.
    const QString& modus;
    QString art;
    // Ends in a blank, as in "SYS.1.1 ". The same text goes to systemUeberschrift for the heading
    // and to systemeImPlan for the listing.
    QString praefix;
    // The catalogue file among the project's paths.
    QString Vorlauf::Pfade::*katalog;
};

const std::vector<Systemart>& systemarten()
{
    static const std::vector<Systemart> arten = {
        {itSysteme, "Server Allgemein", "SYS.1.1 ", &Vorlauf::Pfade::Master_Server_Allgemein_Pfad},
        {itSysteme, "Server Virtuell", "SYS.1.5 ", &Vorlauf::Pfade::Master_Server_Virtuell_Pfad},
        {itRaeume, "Serverraum", "INF.2 ", &Vorlauf::Pfade::Master_ServerRaum_Pfad},
        {itRaeume, "Technikraum", "INF.5 ", &Vorlauf::Pfade::Master_TechnikRaum_Pfad},
    };
    return arten;
}

// Every kind's prefix, whatever the open mode, in table order.
QStringList alleModulpraefixe()
{
    QStringList praefixe;
    for (const Systemart& a : systemarten())
        praefixe << a.praefix;
    return praefixe;
}

// Null when the pair is not in the table, for example with an empty mode or with a kind from an
// import file that no combo entry matches. einfuegen then reports the kind and inserts nothing.
const Systemart* systemart(const QString& modus, const QString& art)
{
    for (const Systemart& a : systemarten()) {
        if (a.modus == modus && a.art == art)
            return &a;
    }
    return nullptr;
}

// Row 0 holds the titles, so an unextended list has room for 99 entries.
constexpr int listenzeilen = 100;

} // namespace

TFSystemStamm::TFSystemStamm(Projekt& projekt, TFKeldorImport& importfenster, QWidget* parent)
    : platform::Form(parent), m_projekt(projekt), m_importfenster(importfenster)
{
    // The buttons are created here and are still null before it, so it must come before the
    // connects.
    layoutAufbauen();
    using platform::guarded;
    connect(einfuegen_Server, &QPushButton::clicked, this,
            guarded(this, &TFSystemStamm::einfuegen_ServerClick));
    connect(Fertig, &QPushButton::clicked, this, guarded(this, &TFSystemStamm::FertigClick));
    connect(KELDORImport1, &QPushButton::clicked, this, guarded(this, &TFSystemStamm::KELDORImport1Click));
    connect(ImportTextfile1, &QPushButton::clicked, this,
            guarded(this, &TFSystemStamm::ImportTextfile1Click));
}

void TFSystemStamm::setModus(const QString& modus)
{
    m_titel->setText(modus);
}

QString TFSystemStamm::modus() const
{
    return m_titel->text();
}

void TFSystemStamm::showEvent(QShowEvent* event)
{
    setWindowState(windowState() | Qt::WindowMaximized);
    platform::Form::showEvent(event);
}

// Clears every row, titles included, before writing the titles again. Column 0 then numbers rows 1
// to 99.
void TFSystemStamm::Kopf_Grid(platform::StringGrid& String_Grid, const QString& Text)
{
    String_Grid.beginUpdate();
    String_Grid.setRowCount(listenzeilen);
    String_Grid.setColCount(4);
    for (int r = 0; r < String_Grid.rowCount(); ++r)
        String_Grid.clearRow(r);
    String_Grid.setRowCells(0, {"Pos", Text, "Art", "Zeile"});
    const int breiten[] = {50, 250, 250, 50};
    for (int c = 0; c < 4; ++c)
        String_Grid.setColWidth(c, breiten[c]);
    for (int r = 1; r < String_Grid.rowCount(); ++r)
        String_Grid.setCell(0, r, QString::number(r));
    String_Grid.endUpdate();
}

void TFSystemStamm::activated()
{
    const QString m = modus();
    Liste_grid->beginUpdate();
    Liste_grid->setRowCount(listenzeilen);
    // Row 0 keeps its titles. m_namen starts with 100 empty names, so that index k always matches
    // grid row k.
    for (int r = 1; r < Liste_grid->rowCount(); ++r)
        Liste_grid->clearRow(r);
    Liste_grid->endUpdate();
    m_namen = QStringList(listenzeilen);

    // Without a mode nothing can be inserted: no kind is offered and the buttons that insert
    // stay disabled, so the window only gives note keys and rebuilds the chapter list.
    const bool mitModus = m == itSysteme || m == itRaeume;
    if (mitModus) {
        const QString titel =
            m == itSysteme ? QStringLiteral("Server Bezeichnung") : QStringLiteral("Raum Bezeichnung");
        Kopf_Grid(*Liste_grid, titel);
        ComboServer->clear();
        for (const Systemart& a : systemarten()) {
            if (a.modus == m)
                ComboServer->addItem(a.art);
        }
        Label1->setText(titel);
        // Selects the mode's first kind, "Server Allgemein" or "Serverraum".
        ComboServer->setCurrentIndex(0);
    }
    einfuegen_Server->setEnabled(mitModus);
    KELDORImport1->setEnabled(importMoeglich());
    ImportTextfile1->setEnabled(importMoeglich());
    ComboServer->setEnabled(mitModus);

    if (!mitModus)
        return;
    const QList<Systemeintrag> eintraege = systemeImPlan(m_projekt.plan(), alleModulpraefixe());
    Liste_grid->beginUpdate();
    // The list grows with the plan: every server or room is listed, not only the first 99.
    Liste_grid->setRowCount(std::max(listenzeilen, int(eintraege.size()) + 2));
    m_namen.resize(Liste_grid->rowCount());
    int k = 1;
    for (const Systemeintrag& e : eintraege) {
        Liste_grid->setRowCells(k, {QString::number(k), e.anzeige, e.art, QString::number(e.zeile)});
        // The grid shows e.anzeige, while m_namen keeps the bare name that the duplicate test and
        // vorhandeneNamen use.
        m_namen[k] = e.name;
        ++k;
    }
    // Rows after the last entry still carry their running numbers.
    for (int r = k; r < Liste_grid->rowCount(); ++r)
        Liste_grid->setCell(0, r, QString::number(r));
    Liste_grid->endUpdate();
}

void TFSystemStamm::einfuegen_ServerClick()
{
    einfuegen(Server_Name->text(), ComboServer->currentText());
}

void TFSystemStamm::einfuegen(const QString& feldtext, const QString& artText)
{
    const QString name = platform::windowsTrim(feldtext);
    // A name of blanks only names nothing.
    if (name.isEmpty())
        return;

    // The bare name is compared, so a server listed from the plan is found as well as one added
    // in this opening.
    if (m_namen.contains(name)) {
        platform::dialogs().showMessage("Die Bezeichnung ist bereits vorhanden.");
        return;
    }

    // A name typed into the field always meets a combo kind of the current mode. Only imported
    // kinds can miss.
    const Systemart* art = systemart(modus(), artText);
    if (!art) {
        platform::dialogs().showMessage(
            QStringLiteral("Die Art \"%1\" von \"%2\" ist unbekannt; \"%2\" wurde "
                           "nicht eingefügt.")
                .arg(artText, name));
        return;
    }

    // A missing catalogue throws before anything is appended: nothing is listed and the plan
    // stays unchanged.
    MasterDatei_nach_Projektplan(m_projekt.plan(), m_projekt.pfade().*art->katalog,
                                 systemUeberschrift(art->praefix, name, art->art));

    // Finds the first row whose name column is blank after trimming, starting below the titles.
    int frei = 1;
    while (frei < Liste_grid->rowCount() && !platform::windowsTrim(Liste_grid->cell(1, frei)).isEmpty())
        ++frei;
    // When the free row is the last row, or lies past it, the grid grows so that one blank row
    // stays below it. For example, with 100 rows and row 99 free, the grid gets 101 rows. m_namen
    // grows with it so the indexes keep matching.
    if (frei >= Liste_grid->rowCount() - 1) {
        Liste_grid->setRowCount(frei + 2);
        m_namen.resize(Liste_grid->rowCount());
        for (int r = frei; r < Liste_grid->rowCount(); ++r)
            Liste_grid->setCell(0, r, QString::number(r));
    }
    Liste_grid->setCell(1, frei, name);
    Liste_grid->setCell(2, frei, art->art);
    // Start_einfuegen_Zeile is read only after MasterDatei_nach_Projektplan has run.
    Liste_grid->setCell(3, frei, QString::number(Start_einfuegen_Zeile));
    m_namen[frei] = name;
    m_projekt.setMassnahmen_Daten_wurden_veraendert(true);
}

void TFSystemStamm::FertigClick()
{
    // Only "IT-Systeme" gives "M". Rooms, and a window opened without a mode, give "X".
    m_projekt.notizschluesselVergeben(modus() == itSysteme ? QStringLiteral("M") : QStringLiteral("X"));
    kapitellisteInPlanfolge(m_projekt.plan(), m_projekt.kapitel());
    closeModal(Accepted);
}

void TFSystemStamm::KELDORImport1Click()
{
    importieren(QStringLiteral("Import KELDOR Daten"), QString());
}

void TFSystemStamm::ImportTextfile1Click()
{
    // Repeats the buttons' enabled state, so a call made while the buttons are disabled does
    // nothing.
    if (!importMoeglich())
        return;
    const QString datei = platform::dialogs().openFileName(QStringLiteral("Import aus Textfile"), QString(),
                                                           QStringLiteral("Textfile|*.txt|CSV File|*.csv"));
    // An empty name means the file dialog was cancelled.
    if (datei.isEmpty())
        return;
    importieren(QStringLiteral("Import Textfile"), datei);
}

bool TFSystemStamm::importMoeglich() const
{
    // Without a mode there are no kinds to give the names.
    return modus() == itSysteme || modus() == itRaeume;
}

void TFSystemStamm::importieren(const QString& importModus, const QString& pfad)
{
    if (!importMoeglich())
        return;
    m_importfenster.setTitel(importModus);
    if (!pfad.isEmpty())
        m_importfenster.setPfad(pfad);
    // The window receives the mode, the names already listed and only the kinds of the current
    // mode.
    m_importfenster.setSystemfenster(modus(), vorhandeneNamen(), arten());
    // Only a take-over accepts the showing, so every other way out reads as a cancel and an
    // earlier hand-over file is never inserted twice.
    const bool uebernommen = m_importfenster.showModal() == QDialog::Accepted;
    // If the program began to close while the window was showing, nothing is inserted.
    if (platform::terminating())
        return;
    if (uebernommen)
        Import_Daten_einfuegen();
}

void TFSystemStamm::Import_Daten_einfuegen()
{
    // Each line is inserted in turn. A duplicate or an unknown kind shows its message and moves on
    // to the next line.
    for (const Uebergabe& zeile : uebergabeLesen(Vorlauf::Verz + "/Arbeit")) {
        Server_Name->setText(zeile.name);
        // MatchFixedString compares without regard to case, so "server virtuell" finds "Server
        // Virtuell". At -1 the combo shows no kind, and the raw kind text then makes systemart
        // fail.
        const int index = ComboServer->findText(zeile.art, Qt::MatchFixedString);
        ComboServer->setCurrentIndex(index);
        einfuegen(zeile.name, index >= 0 ? ComboServer->itemText(index) : zeile.art);
    }
}

QStringList TFSystemStamm::vorhandeneNamen() const
{
    QStringList namen;
    // Skips the empty names of unused rows.
    for (const QString& n : m_namen) {
        if (!n.isEmpty())
            namen << n;
    }
    return namen;
}

QStringList TFSystemStamm::arten() const
{
    // Only the current mode's kinds, in combo order.
    QStringList liste;
    for (int i = 0; i < ComboServer->count(); ++i)
        liste << ComboServer->itemText(i);
    return liste;
}
