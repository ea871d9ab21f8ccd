#include "Desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

constexpr int toolTimeoutMs = 3000;

bool hasBlockedExtension(const QFileInfo& file)
{
    static const QStringList blocked = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"),
        QStringLiteral("cmd"), QStringLiteral("hta"), QStringLiteral("pif"),
        QStringLiteral("scf"), QStringLiteral("scr"), QStringLiteral("desktop"),
    };
    return blocked.contains(file.suffix().toLower());
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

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

QString findDesktopFile(const QString& desktopId, const QStringList& applicationFolders)
{
    for (const QString& folder : applicationFolders) {
        const QString direct = folder + u'/' + desktopId;
        if (QFileInfo(direct).isFile())
            return direct;
    }
    for (const QString& folder : applicationFolders) {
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

QString desktopExecLine(const QByteArray& desktopFileContent)
{
    const QStringList lines = QString::fromUtf8(desktopFileContent).split(u'\n');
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

QString execProgram(const QString& execLine)
{
    if (!execLine.startsWith(u'"'))
        return execLine.section(u' ', 0, 0, QString::SectionSkipEmpty);
    QString word;
    for (qsizetype i = 1; i < execLine.size(); ++i) {
        const QChar c = execLine.at(i);
        if (c == u'"')
            return word;
        if (c == u'\\' && i + 1 < execLine.size())
            word += execLine.at(++i);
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

QString associatedProgram(const QString& filePath)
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
    const QString desktopFile = findDesktopFile(desktopId, applicationFolders());
    if (desktopFile.isEmpty())
        return {};
    return resolveProgram(execProgram(desktopExecLine(readWhole(desktopFile))));
}

} // namespace platform
