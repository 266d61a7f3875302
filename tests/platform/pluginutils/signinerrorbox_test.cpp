/*
 * Checks the sign-in error box, which opens only for screen reader users, by reading back its text
 * and the library's journal of calls. The box and the reader flag are library state, so the
 * fixture's reset is what separates the tests.
 */
#include <gtest/gtest.h>

#include "pluginutils/processutils.h"
#include "pluginutils/sim.h"
#include "pluginutilstest.h"

namespace {

using pluginutils::ProcessUtils;

class SignInErrorBoxTest : public PluginUtilsTest {};

TEST_F(SignInErrorBoxTest, OpensOnlyWhileAScreenReaderRuns) {
    ProcessUtils::createJawsErrorMessageBoxSignin(L"Sign-in failed");
    EXPECT_FALSE(pluginutils::sim::signInErrorBox());

    pluginutils::sim::setScreenReaderRunning(true);
    // The same call as before, now with a reader running, so the flag alone decides whether a box
    // opens.
    ProcessUtils::createJawsErrorMessageBoxSignin(L"Sign-in failed");
    EXPECT_EQ(pluginutils::sim::signInErrorBox(), L"Sign-in failed");
}

TEST_F(SignInErrorBoxTest, ANewTextReplacesTheOpenBoxAndClosingEmptiesIt) {
    pluginutils::sim::setScreenReaderRunning(true);
    ProcessUtils::createJawsErrorMessageBoxSignin(L"first");
    ProcessUtils::createJawsErrorMessageBoxSignin(L"second");
    EXPECT_EQ(pluginutils::sim::signInErrorBox(), L"second");

    ProcessUtils::closeJawsErrorMessageBoxSignin();
    // Closing with no box open is allowed and changes nothing, but the call still appears in the
    // journal.
    ProcessUtils::closeJawsErrorMessageBoxSignin();
    EXPECT_FALSE(pluginutils::sim::signInErrorBox());
    EXPECT_EQ(pluginutils::sim::journal(),
              (std::vector<std::string>{"ProcessUtils.createJawsErrorMessageBoxSignin(\"first\")",
                                        "ProcessUtils.createJawsErrorMessageBoxSignin(\"second\")",
                                        "ProcessUtils.closeJawsErrorMessageBoxSignin()",
                                        "ProcessUtils.closeJawsErrorMessageBoxSignin()"}));
}

TEST_F(SignInErrorBoxTest, ResetClosesTheBox) {
    pluginutils::sim::setScreenReaderRunning(true);
    ProcessUtils::createJawsErrorMessageBoxSignin(L"left open");
    // A box left open would otherwise be visible to whatever test runs next.
    pluginutils::sim::reset();
    EXPECT_FALSE(pluginutils::sim::signInErrorBox());
}

}  // namespace
