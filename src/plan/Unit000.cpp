#include "plan/Unit000.h"

#include "platform/Dialogs.h"

QString ShellFindExecutable(const QString& FileName, const QString& DefaultDir)
{
    Q_UNUSED(DefaultDir); // the desktop finds the program by the file's type alone
    return platform::dialogs().associatedProgram(FileName);
}
