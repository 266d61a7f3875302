// The simulated client's `settings`: the advanced settings dialog's rows as the user
// sees them, while it is open.

#include "settingscommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "oq/sim.h"
#include "plugins/lanterra/signin/advancedsettings/manualsettingstest.h"
#include "win32/sim.h"

namespace {

using manualsettingstest::ManualSettingsDialogTest;

class SettingsCommandsTest : public ManualSettingsDialogTest {};

TEST_F(SettingsCommandsTest, PrintsTheOpenDialogsRowsAsTheUserChangesThem) {
    Open();
    EXPECT_EQ(ManualSettingsLines(dialog), (std::vector<std::string>{
                                               "dialog \"Advanced settings\"",
                                               "account (x) Automatic",
                                               "account ( ) SIP",
                                               "account ( ) Chat",
                                               "servers ( ) Use the default server disabled",
                                               "servers (x) Use the following server disabled",
                                               "row \"Login server\" \"\" disabled",
                                               "save disabled",
                                           }));
    Click(Radios()[2]);
    Click(Shown(manualsettingstest::kListedServers));
    EXPECT_EQ(ManualSettingsLines(dialog), (std::vector<std::string>{
                                               "dialog \"Advanced settings\"",
                                               "account ( ) Automatic",
                                               "account ( ) SIP",
                                               "account (x) Chat",
                                               "servers ( ) Use the default servers",
                                               "servers (x) Use the following servers",
                                               "row \"Chat server\" \"chat.example.com\"",
                                               "row \"Backup server\" \"\"",
                                               "save enabled",
                                           }));
}

TEST_F(SettingsCommandsTest, SaysSoWhenTheDialogIsNotOpen) {
    std::ostringstream closed;
    PrintManualSettings(closed);
    EXPECT_EQ(closed.str(), "the advanced settings dialog is not open\n");
    Open();
    std::ostringstream open;
    PrintManualSettings(open);
    EXPECT_EQ(open.str().substr(0, 29), "dialog \"Advanced settings\"\nac");
    Click(Item(manualsettingstest::kCancel));
    win32::sim::pump();
    std::ostringstream closedAgain;
    PrintManualSettings(closedAgain);
    EXPECT_EQ(closedAgain.str(), "the advanced settings dialog is not open\n");
}

}  // namespace
