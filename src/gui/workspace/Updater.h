#pragma once

#include "platform/Form.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFInfo;

// The update window: compares the installed version with the newest one the maker's update server
// names, and opens the newest package's address in the web browser. The program installs nothing.
class TFUpdater : public platform::Form
{
    Q_OBJECT

public:
    // `info`: the about box, whose version the window shows as the installed one; it must outlive
    // the window.
    explicit TFUpdater(const TFInfo& info, QWidget* parent = nullptr);

    // How long the version check waits for the server, in milliseconds (15000 unless whoever
    // makes the window gives another).
    void setZeitlimit(int millisekunden);
    int zeitlimit() const { return m_zeitlimit; }

    // Each opening: the installed version from the about box.
    void FormActivate();
    // "Aktuelle Version des Herstellers abrufen": the version check. A version file that cannot be
    // fetched, or whose first line names no version, opens the maker's news page instead.
    void versionClick();
    // "Aktuelle Version downloaden": opens the package's address in the web browser.
    void downloadClick();
    void FertigClick();

    QLabel* Label1 = nullptr;
    QLabel* jetzige_Version = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Panel3 = nullptr;
    QPushButton* version = nullptr;
    QPlainTextEdit* Report = nullptr;
    QPushButton* download = nullptr;
    QPushButton* Fertig = nullptr;

protected:
    void activated() override;

private:
    void layoutAufbauen();

    const TFInfo& m_info;
    int m_zeitlimit = 15000;
};

// The addresses on the maker's servers, below the update server's base address.
extern const QString Versionsdatei_Pfad;
extern const QString Paket_Pfad;
extern const QString Neuigkeiten_Pfad;

// The full address of a path on the update server: the base address, which the environment
// variable TARVIK_UPDATE_URL replaces when it is set, followed by the path.
QString updateAdresse(const QString& pfad);

// Downloads the address `was`, waiting at most `zeitlimit` milliseconds, and writes it into the
// file `wohin` through a temporary file renamed over it, so `wohin` changes only when the whole
// answer arrived and `annehmen`, if given, takes its bytes. True when `wohin` was written. Throws
// platform::Error when the file cannot be written.
bool geturlfile(const QString& was, const QString& wohin, int zeitlimit,
                const std::function<bool(const QByteArray&)>& annehmen = nullptr);

// The newest version a version file names: its first line without the blanks around it, when that
// is a version, digits in parts separated by dots ("5.1.2"); nothing for anything else (an empty
// file, a web page).
std::optional<QString> versionAusVersionsdatei(const QString& text);

// Compares two versions part by part as numbers, a missing part counting as 0: negative when `a`
// is older than `b`, 0 when they are the same, positive when `a` is newer.
int versionenVergleichen(const QString& a, const QString& b);
