/*
 * Checks that ShellFindExecutable returns the program the scripted desktop reports for a file's
 * type, and an empty string when the desktop reports none.
 */
#include "gui/plan/Unit000Fenster.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellFindExecutable, AsksTheDesktopForTheProgramOfTheFilesType)
{
    ScopedDialogs dialoge;
    dialoge->setAssociatedProgram("/usr/bin/evince");
    EXPECT_EQ(ShellFindExecutable("/tmp/a.pdf", "c:\\windows"), "/usr/bin/evince");
    dialoge->setAssociatedProgram("");
    EXPECT_EQ(ShellFindExecutable("/tmp/a.xyz", ""), "");
}

} // namespace
