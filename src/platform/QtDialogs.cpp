#include "QtDialogs.h"

#include "Form.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

const QString applicationTitle = QStringLiteral("TarVik");
constexpr int toolTimeoutMs = 3000;

// Boxes and dialogs sit on the window the user is working in, so they come up in front of it.
QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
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

bool hasBlockedExtension(const QFileInfo& file)
{
    static const QStringList blocked = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"),
        QStringLiteral("cmd"), QStringLiteral("hta"), QStringLiteral("pif"),
        QStringLiteral("scf"), QStringLiteral("scr"), QStringLiteral("desktop"),
    };
    return blocked.contains(file.suffix().toLower());
}

// Types that a desktop hands to an interpreter, a loader or an installer instead of a viewer.
bool isRunnableType(const QMimeType& mime)
{
    static const QStringList runnable = {
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/x-ms-ne-executable"),
        QStringLiteral("application/x-ms-shortcut"),
        QStringLiteral("application/x-msi"),
        QStringLiteral("application/x-pef-executable"),
        QStringLiteral("application/x-java-archive"),
        QStringLiteral("application/x-java-jnlp-file"),
        QStringLiteral("application/x-python-bytecode"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/x-php"),
        QStringLiteral("application/x-awk"),
        QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/vnd.flatpak"),
        QStringLiteral("application/vnd.flatpak.ref"),
        QStringLiteral("application/vnd.flatpak.repo"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("text/x-lua"),
        QStringLiteral("text/x-msdos-batch"),
        QStringLiteral("text/vbscript"),
    };
    if (!mime.isValid())
        return false;
    for (const QString& type : runnable) {
        if (mime.inherits(type))
            return true;
    }
    return false;
}

QStringList applicationFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    const QStringList usual = {
        QDir::homePath() + QStringLiteral("/.local/share/applications"),
        QStringLiteral("/usr/local/share/applications"),
        QStringLiteral("/usr/share/applications"),
    };
    for (const QString& folder : usual) {
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// A desktop file id names "kde/foo.desktop" below an applications folder "kde-foo.desktop".
QString findDesktopFile(const QString& desktopId)
{
    const QStringList folders = applicationFolders();
    for (const QString& folder : folders) {
        const QString direct = folder + u'/' + desktopId;
        if (QFileInfo(direct).isFile())
            return direct;
    }
    for (const QString& folder : folders) {
        const QDir root(folder);
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (root.relativeFilePath(path).replace(u'/', u'-') == desktopId)
                return path;
        }
    }
    return {};
}

QString execLine(const QString& desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool inMainGroup = false;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == QStringLiteral("Exec"))
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

// The program of an Exec= line: its first word, which may be quoted with \" and \\ inside.
QString firstWord(const QString& command)
{
    if (!command.startsWith(u'"'))
        return command.section(u' ', 0, 0, QString::SectionSkipEmpty);
    QString word;
    for (qsizetype i = 1; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (c == u'"')
            return word;
        if (c == u'\\' && i + 1 < command.size())
            word += command.at(++i);
        else
            word += c;
    }
    return {};
}

QString resolveProgram(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isAbsolute() && info.isFile() && info.isExecutable() ? info.absoluteFilePath()
                                                                         : QString();
    }
    return QStandardPaths::findExecutable(program);
}

QString defaultDesktopId(const QString& mimeName)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess process;
    process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeName});
    if (!process.waitForFinished(toolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    const QString id = QString::fromUtf8(process.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    return id.endsWith(QStringLiteral(".desktop")) && !id.contains(u'/') ? id : QString();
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

bool mayOpenThroughDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || hasBlockedExtension(file))
        return false;
    // Both views count: the desktop may decide by either, and a renamed program stays a program.
    const QMimeDatabase mimes;
    return !isRunnableType(mimes.mimeTypeForFile(file, QMimeDatabase::MatchExtension)) &&
           !isRunnableType(mimes.mimeTypeForFile(file, QMimeDatabase::MatchContent));
}

void QtDialogs::showMessage(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

bool QtDialogs::confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton,
                    dialogParent());
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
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
    QPageSetupDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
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
    const QFileInfo file(filePath);
    if (!file.isFile())
        return {};
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(file);
    if (!mime.isValid())
        return {};
    const QString desktopId = defaultDesktopId(mime.name());
    if (desktopId.isEmpty())
        return {};
    const QString desktopFile = findDesktopFile(desktopId);
    if (desktopFile.isEmpty())
        return {};
    return resolveProgram(firstWord(execLine(desktopFile)));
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
    return QProcess::startDetached(QStringLiteral("lp"), arguments);
}

} // namespace platform
