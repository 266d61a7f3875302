/*
 * Checks the rule that callers rely on when they append a file name to a folder: a folder that
 * exists ends with a separator. The simulation can replace single folders, and its reset brings
 * the defaults back.
 */
#include "quelvoutils/fileutils.h"

#include <gtest/gtest.h>

#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"

namespace {

using quelvoutils::FileUtils;
using quelvoutils::sim::UserFolder;

using FileUtilsTest = SimDesktopTest;

TEST_F(FileUtilsTest, EveryFolderEndsWithASeparatorSoThatANameIsAppendedDirectly) {
    for (const std::string& folder : {FileUtils::getLogDirectory(), FileUtils::getUserLocalAppDir(),
                                      FileUtils::getUserRoamingDir(), FileUtils::getDiagnosticsDirectory()}) {
        // Stops the test on an empty text, since back() on an empty string is undefined.
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(folder.back(), '/') << folder;
    }
    EXPECT_NE(FileUtils::getUserLocalAppDir(), FileUtils::getUserRoamingDir());
}

TEST_F(FileUtilsTest, TheSimulationMovesAFolderAndAddsTheSeparator) {
    const struct {
        const char* set;
        const char* given;
    } cases[] = {
        {"/logs", "/logs/"}, {"/logs/", "/logs/"}, {"", ""},  // no such folder
    };
    // A missing separator is added and a present one is not doubled, while an empty folder stays
    // empty instead of turning into "/", the root.
    for (const auto& c : cases) {
        quelvoutils::sim::setUserFolder(UserFolder::Log, c.set);
        EXPECT_EQ(FileUtils::getLogDirectory(), c.given) << c.set;
    }
    quelvoutils::sim::setUserFolder(UserFolder::Diagnostics, "/d");
    EXPECT_EQ(FileUtils::getDiagnosticsDirectory(), "/d/");

    quelvoutils::sim::reset();
    EXPECT_EQ(FileUtils::getLogDirectory(), quelvoutils::sim::DefaultUserFolder(UserFolder::Log));
}

}  // namespace
