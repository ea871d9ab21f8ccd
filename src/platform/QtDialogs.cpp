#include "QtDialogs.h"

#include "Desktop.h"
#include "Drucker.h"
#include "Form.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace platform {

namespace {

const QString applicationTitle = QStringLiteral("TarVik");
constexpr int printServiceTimeoutMs = 30000;

// Boxes and dialogs sit on the window the user is working in, so they come up in front of it.
QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

enum class Vorgabe
{
    Ja,
    Nein
};

// The question box; Escape and the window's close answer "Nein" whatever the default button.
bool ask(const QString& text, Vorgabe vorgabe)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton,
                    dialogParent());
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(vorgabe == Vorgabe::Ja ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle, text, QMessageBox::NoButton, dialogParent());
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// A description that already names its patterns, "Texte (*.txt)|*.txt", would show them twice.
QString withoutShownPatterns(const QString& description, const QStringList& patterns)
{
    const qsizetype open = description.lastIndexOf(u'(');
    if (open < 0 || !description.endsWith(u')'))
        return description;
    const QString shown = description.mid(open + 1, description.size() - open - 2);
    QStringList shownPatterns;
    for (const QString& part : shown.split(QRegularExpression(QStringLiteral("[;, ]+")), Qt::SkipEmptyParts))
        shownPatterns << part;
    if (shownPatterns != patterns)
        return description;
    return description.left(open).trimmed();
}

} // namespace

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(u';')) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        if (patterns.isEmpty())
            continue;
        const QString description = withoutShownPatterns(parts.at(i).trimmed(), patterns);
        for (QString& pattern : patterns) {
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        patterns.removeDuplicates();
        const QString joined = patterns.join(u' ');
        entries << (description.isEmpty() ? joined : QStringLiteral("%1 (%2)").arg(description, joined));
    }
    return entries.join(QStringLiteral(";;"));
}

void QtDialogs::showMessage(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

bool QtDialogs::confirm(const QString& text)
{
    return ask(text, Vorgabe::Ja);
}

bool QtDialogs::confirmDestructive(const QString& text)
{
    return ask(text, Vorgabe::Nein);
}

void QtDialogs::showError(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

QString QtDialogs::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), title, folder, qtFileFilter(filter));
}

QStringList QtDialogs::openFileNames(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileNames(dialogParent(), title, folder, qtFileFilter(filter));
}

QString QtDialogs::saveFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(dialogParent(), title, folder, qtFileFilter(filter));
}

QString QtDialogs::selectDirectory(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), title, folder);
}

bool QtDialogs::printerSetup(QPrinter& printer)
{
    // The print dialog rather than the page set-up: it lists the print service's printers and
    // offers printing into a PDF file, so a machine without a printer can still print.
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

QStringList QtDialogs::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtDialogs::choosePrinter(QPrinter& printer)
{
    // The file goes to the print service by the printer's name; a PDF file is no printer there.
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted || druckzielOffen(printer))
        return {};
    return printer.printerName();
}

int QtDialogs::showModal(Form& form)
{
    if (terminating())
        return 0;
    // A window may delete itself on close; then there is nothing left to end.
    const QPointer<Form> guard(&form);
    form.beginModal();
    const int result = form.exec();
    if (guard)
        form.endModal();
    return terminating() ? 0 : result;
}

bool QtDialogs::shellOpen(const QString& fileOrUrl)
{
    const QString target = fileOrUrl.trimmed();
    if (target.isEmpty())
        return false;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
        !url.host().isEmpty())
        return QDesktopServices::openUrl(url);
    if (url.isValid() && scheme == QStringLiteral("mailto"))
        return QDesktopServices::openUrl(url);
    const QString path = scheme == QStringLiteral("file") ? url.toLocalFile() : target;
    if (QFileInfo::exists(path))
        return mayOpenThroughDesktop(path) &&
               QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // The old shell took a bare "www." address as a web address too.
    if (target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) {
        const QUrl web(QStringLiteral("http://") + target, QUrl::StrictMode);
        return web.isValid() && QDesktopServices::openUrl(web);
    }
    return false;
}

QString QtDialogs::associatedProgram(const QString& filePath)
{
    return platform::associatedProgram(filePath);
}

bool QtDialogs::shellPrintTo(const QString& filePath, const QString& printerName)
{
    const QFileInfo file(filePath);
    if (!file.isFile())
        return false;
    // An absolute path never starts with "-", so lp cannot take the file for an option.
    QStringList arguments;
    if (!printerName.isEmpty())
        arguments << QStringLiteral("-d") << printerName;
    arguments << file.absoluteFilePath();
    // lp returns once the print service has the file, and says by its exit code whether it took it.
    QProcess lp;
    lp.setStandardInputFile(QProcess::nullDevice());
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForFinished(printServiceTimeoutMs)) {
        lp.kill();
        lp.waitForFinished();
        return false;
    }
    return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

} // namespace platform
