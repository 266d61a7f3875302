// The plug-in's loader over the library's string sets, built into this test executable
// as into the library, and a pseudo-localised test set ("qps") whose string 211 has a
// placeholder for the product name.

#include "text/lifecycleresourceloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oq/sim.h"
#include "support/testmodule.h"
#include "text/resourcestrings.h"

namespace {

class LifecycleResourceLoaderTest : public ::testing::Test {
protected:
    // The language is shared by the whole process, so a test that leaves "qps" selected would
    // change the texts seen by later ones.
    void TearDown() override { OQ::sim::resetLanguage(); }

    LifecycleResourceLoader m_loader{TestModule(), nullptr};
};

// With an empty argument list the text is returned unformatted, so "%s" stays visible in string
// 113. String 114 comes back in English even under "qps". The unknown number 65000 gives an object
// with an empty text, not a null pointer.
TEST_F(LifecycleResourceLoaderTest, GivesLocalisedTextsWithTheArgumentsFilledIn) {
    struct Case {
        const char* language;
        UINT id;
        std::vector<std::wstring> arguments;
        std::wstring expected;
    };
    const Case cases[] = {
        {"en", 113, {L"Quelvo"}, L"Quelvo encountered errors on startup."},
        {"en", 113, {}, L"%s encountered errors on startup."},
        {"en", 218, {}, L"Finding services..."},
        {"en", 219, {}, L"Signing in..."},
        {"en", 220, {}, L"Signing out..."},
        {"en", 40525, {}, L"&Help topics\tF1"},
        {"en", 60611, {}, L"%26Refresh configuration"},
        {"qps", 113, {L"Quelvo"}, L"[Quelvo éñçôûñţéŕéð éŕŕôŕš ôñ šţàŕţûþ.]"},
        {"qps", 114, {}, L"Unknown startup error"},
        {"en", 65000, {L"x"}, L""},
    };
    for (const Case& c : cases) {
        // One loader serves all cases, so a change of language has to take effect without creating
        // a new loader.
        OQ::sim::setLanguage(c.language);
        const std::shared_ptr<Resource::IResourceObject> resource = m_loader.getResource(c.id, c.arguments);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->getText(), c.expected) << c.language << " " << c.id;
        // A text resource carries no image, which is expressed as a null module and number 0.
        EXPECT_EQ(resource->getImage(), (std::pair<HINSTANCE, UINT>{nullptr, 0}));
    }
}

// The product name is filled in by the loader itself: "Other" never appears, and the placeholder
// in the "qps" text is replaced even when no arguments are passed.
TEST_F(LifecycleResourceLoaderTest, ResetQuelvoIgnoresItsArgumentsForTheProductName) {
    struct Case {
        const char* language;
        std::vector<std::wstring> arguments;
        std::wstring expected;
    };
    const Case cases[] = {
        {"en", {L"Other"}, L"Reset Quelvo"},
        {"qps", {L"Other"}, L"[Ŕéšéţ Quelvo]"},
        {"qps", {}, L"[Ŕéšéţ Quelvo]"},
    };
    for (const Case& c : cases) {
        OQ::sim::setLanguage(c.language);
        EXPECT_EQ(m_loader.getResource(211, c.arguments)->getText(), c.expected) << c.language;
    }
}

// Whatever the kind, including a negative one, callers get an empty object that they can query
// without a null check.
TEST_F(LifecycleResourceLoaderTest, HasNoImages) {
    for (const int kind : {0, 1, -1}) {
        const std::shared_ptr<Resource::IResourceObject> resource = m_loader.getImageResource(kind);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->getText(), L"");
        EXPECT_EQ(resource->getImage(), (std::pair<HINSTANCE, UINT>{nullptr, 0}));
    }
}

// Goes through the free function, which takes the loader as a shared pointer; the fixture's loader
// is a plain member, so another one is created here.
TEST_F(LifecycleResourceLoaderTest, ServesGetResourceString) {
    const auto loader = std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    EXPECT_EQ(GetResourceString(113, {L"Quelvo"}, loader), L"Quelvo encountered errors on startup.");
}

}  // namespace
