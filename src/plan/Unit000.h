#pragma once

#include "plan/core/Unit000.h"

#include <QString>

// The full path of the program associated with the file's type, or empty when there is none.
QString ShellFindExecutable(const QString& FileName, const QString& DefaultDir);
