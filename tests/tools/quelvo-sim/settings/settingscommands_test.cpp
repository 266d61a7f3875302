// The simulated client's `settings`: the advanced settings dialog's rows as the user
// sees them, while it is open.

#include "settingscommands.h"

#include "controlnames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "oq/sim.h"
#include "plugins/lanterra/signin/advancedsettings/manualsettingstest.h"
#include "win32/sim.h"

namespace {

using manualsettingstest::ManualSettingsDialogTest;

// Adds nothing to the borrowed fixture, which supplies `dialog`, `Open`, `Click`, `Radios` and
// `Item`; the derived name only gives these tests a suite of their own.
class SettingsCommandsTest : public ManualSettingsDialogTest {};

// Each row names its control as `click` and `type` take it; the names of controls that
// share an id count the visible ones, so that they follow the shown server screen.
TEST_F(SettingsCommandsTest, PrintsTheOpenDialogsRowsAsTheUserChangesThem) {
    Open();
    EXPECT_EQ(ManualSettingsLines(dialog), (std::vector<std::string>{
                                               "dialog \"Advanced settings\"",
                                               "account 20556 (x) Automatic",
                                               "account 20569.1 ( ) SIP",
                                               "account 20569.2 ( ) Chat",
                                               "servers 20691 ( ) Use the default server disabled",
                                               "servers 20692 (x) Use the following server disabled",
                                               "row 20568 \"Login server\" \"\" disabled",
                                               "save 20308 disabled",
                                               "cancel 20309",
                                           }));
    std::string problem;
    // `Radios()` counts from 0 across both ids, while the suffix counts from 1 within one id:
    // index 0 is 20556, index 1 is 20569.1 and index 2 is 20569.2.
    EXPECT_EQ(FindNamedControl(dialog, "20569.2", problem), Radios()[2]);
    Click(FindNamedControl(dialog, "20569.2", problem));
    // Chat has to be picked first: under Automatic both server choices are listed as disabled.
    Click(FindNamedControl(dialog, "20692", problem));
    // Picking Chat leaves two visible rows with id 20568, so the plain name of the single row
    // before gives way to 20568.1 and 20568.2.
    EXPECT_EQ(ManualSettingsLines(dialog), (std::vector<std::string>{
                                               "dialog \"Advanced settings\"",
                                               "account 20556 ( ) Automatic",
                                               "account 20569.1 ( ) SIP",
                                               "account 20569.2 (x) Chat",
                                               "servers 20691 ( ) Use the default servers",
                                               "servers 20692 (x) Use the following servers",
                                               "row 20568.1 \"Chat server\" \"chat.example.com\"",
                                               "row 20568.2 \"Backup server\" \"\"",
                                               "save 20308 enabled",
                                               "cancel 20309",
                                           }));
    // 20569.3 is well formed but names a third control where only two are visible, so the lookup
    // gives null and no problem text. The other names are malformed (index 0, no number, empty
    // index, id 0) and must also set the text.
    for (const char* name : {"20569.3", "20568.0", "x", "20568.", "0"}) {
        // Without clearing, the text left by one malformed name would let the next pass even if
        // its own lookup reported nothing.
        problem.clear();
        EXPECT_EQ(FindNamedControl(dialog, name, problem), nullptr) << name;
        EXPECT_EQ(problem.empty(), std::string(name) == "20569.3") << name;
    }
}

TEST_F(SettingsCommandsTest, SaysSoWhenTheDialogIsNotOpen) {
    std::ostringstream closed;
    PrintManualSettings(closed);
    EXPECT_EQ(closed.str(), "the advanced settings dialog is not open\n");
    Open();
    std::ostringstream open;
    PrintManualSettings(open);
    // The first 29 characters are the 26 of the title line, its line break and "ac", enough to
    // show that account rows follow; the test above checks the rows in full.
    EXPECT_EQ(open.str().substr(0, 29), "dialog \"Advanced settings\"\nac");
    Click(Item(manualsettingstest::kCancel));
    // Handles what the click on Cancel left queued before the dialog is looked for again.
    win32::sim::pump();
    std::ostringstream closedAgain;
    PrintManualSettings(closedAgain);
    EXPECT_EQ(closedAgain.str(), "the advanced settings dialog is not open\n");
}

}  // namespace
