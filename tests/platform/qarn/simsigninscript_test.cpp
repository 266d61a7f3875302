// Scripted sign-ins of the simulated framework: a script's lines become steps, and the
// steps reach the state's subscribers and the callback of the last start in order, up
// to each wait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plekcoreutils/stringutils.h"
#include "qarn/simsigninscript.h"
#include "qarn/simsystemservice.h"

namespace {

using namespace QarnUnified;
using QarnUnified::sim::SimSignInStep;

// Each state heard and each request with its errors, as
// "credentials 1201 [1/0/0/0 wrong]".
class Journal final : public LifeCycleCallback {
public:
    void OnSignedIn() override { entries.push_back("signedIn"); }
    void OnSSOBrowserRequired() override { entries.push_back("browser"); }
    void OnUserProfileEmailAddressRequired(ServiceEventList errors) override { Add("email", errors); }
    void OnCredentialsRequired(std::uint32_t id, ServiceEventList errors) override {
        Add("credentials " + std::to_string(id), errors);
    }
    void OnSignInRequired(ServiceEventList errors) override { Add("signIn", errors); }

    // The state subscriber in the whole sign-in test writes here too. One shared list is what lets
    // that test check the order of states relative to callbacks, which two lists could not show.
    std::vector<std::string> entries;

private:
    // The entry is taken by value and grows by one bracket per error, so an empty list leaves the
    // bare name, as in "browser"-like entries without brackets. The list itself must not be null,
    // because it is dereferenced unchecked.
    void Add(std::string entry, const ServiceEventList& errors) {
        for (const auto& error : *errors) {
            // The numbers stand in the order code, secondary code, category, reason. A reason of 6
            // in category 2 gives "[0/0/2/6 Signed in elsewhere.]", and an error without text
            // keeps the blank before the bracket, as in "[1001/0/0/0 ]".
            entry += " [" + std::to_string(error->getCode()) + "/" +
                     std::to_string(error->getSecondaryCode()) + "/" + std::to_string(error->getCategory()) +
                     "/" + std::to_string(error->getReason()) +
                     (error->isResetRecommended() ? "/reset" : "") + " " +
                     PlekCoreUtils::toString(error->getText()) + "]";
        }
        entries.push_back(entry);
    }
};

TEST(SimSignInScript, LinesThatAreNoStepNameTheirLine) {
    struct Case {
        const char* script;
        std::size_t badLine;
    };
    const Case cases[] = {
        {"states", 1},
        {"states 3 x", 1},
        {"# a sign-in\n\nstates 3\nsignedIn now", 4},
        {"credentials", 1},
        {"credentials -1", 1},
        {"credentials 1201 1202", 1},
        {"signIn | colour=2", 1},
        {"signIn | code=x", 1},
        {"browser | code=1", 1},
        {"wait\nsing in", 2},
        {"wait soon", 1},
        {"wait -1", 1},
        {"wait 86400001", 1},
        {"wait 5 6", 1},
        {"states SIGNINGIN SIGNED_IN", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Zero is no expected line number in the table, so a parser that fails without naming the
        // line is caught.
        std::size_t badLine = 0;
        EXPECT_FALSE(sim::parseSignInScript(c.script, &badLine).has_value());
        EXPECT_EQ(badLine, c.badLine);
    }
}

// States are named in any case or numbered; a wait may give how long the client's clock
// runs on.
TEST(SimSignInScript, StatesGoByNameAndAWaitByItsMilliseconds) {
    const auto steps =
        sim::parseSignInScript("states SIGNINGIN signedIn Browser_Displayed 9\nwait 500\nwait\n");
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 3u);
    // The three names become 3, 2 and 5 whatever their case or underscore, while 9 passes through
    // as a plain number.
    EXPECT_EQ(steps->at(0).states, (std::vector<int>{3, 2, 5, 9}));
    EXPECT_EQ(steps->at(1).kind, SimSignInStep::Kind::Wait);
    EXPECT_EQ(steps->at(1).waitMs, 500u);
    EXPECT_EQ(steps->at(2).waitMs, 0u);
}

// A password sign-in that fails once, a forced sign-out with two reasons, and the e-mail
// and single-sign-on road; the steps up to each wait, then the rest.
TEST(SimSignInScript, AWholeSignInPlaysInOrderUpToEachWait) {
    // The comment line yields no step, so the indexes run from 0 for "states 3 0" to 9 for the
    // last line, with waits at 2 and 5. Each bar starts another error, and a text runs on over its
    // blanks.
    const std::optional<std::vector<SimSignInStep>> steps = sim::parseSignInScript(
        "# password\n"
        "states 3 0\n"
        "credentials 1201 | code=1 secondary=2 reset text=The password is wrong.\n"
        "wait\n"
        "states 3 2\n"
        "signedIn\n"
        "wait\n"
        "forcedSignOut | reason=6 text=Signed in elsewhere. | reason=5\n"
        "email | code=1001\n"
        "browser\n"
        "signIn | code=1210 | category=2 reason=4 text=Bye\n");
    ASSERT_TRUE(steps.has_value());
    sim::SimSystemService system;
    const auto journal = std::make_shared<Journal>();
    const auto state = system.getLifeCycle()->getNotifiers()->getStateNotifier()->connect(
        [&] { journal->entries.push_back("state " + std::to_string(system.getLifeCycle()->getState())); });
    system.getLifeCycle()->start(journal);

    std::size_t next = sim::playSignInSteps(*system.lifeCycle(), *steps, 0);
    EXPECT_EQ(journal->entries,
              (std::vector<std::string>{"state 3", "state 0",
                                        "credentials 1201 [1/2/0/0/reset The password is wrong.]"}));
    journal->entries.clear();
    // The returned index lies past the wait, so handing it back in resumes with "states 3 2"
    // instead of stopping at the same wait again.
    next = sim::playSignInSteps(*system.lifeCycle(), *steps, next);
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"state 3", "state 2", "signedIn"}));
    journal->entries.clear();
    next = sim::playSignInSteps(*system.lifeCycle(), *steps, next);
    EXPECT_EQ(next, steps->size());
    // One forcedSignOut step plays as states 1 and 0 followed by a single sign-in request carrying
    // both errors. Their category is 2 although the script gives none, whereas the plain signIn
    // line keeps 0 unless told otherwise.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{
                                    "state 1", "state 0", "signIn [0/0/2/6 Signed in elsewhere.] [0/0/2/5 ]",
                                    "email [1001/0/0/0 ]", "browser", "signIn [1210/0/0/0 ] [0/0/2/4 Bye]"}));
    system.getLifeCycle()->stop();
    EXPECT_TRUE(sim::playSignInStep(*system.lifeCycle(), steps->at(4)));  // kept after a stop
    // Step 4 is "signedIn", which needs a callback to reach. Once the callback is released,
    // playing the step reports false.
    system.lifeCycle()->releaseCallback();
    EXPECT_FALSE(sim::playSignInStep(*system.lifeCycle(), steps->at(4)));
}

}  // namespace
