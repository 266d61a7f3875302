// The localisation helper reads each string set once per module and language and keeps
// it: the texts stay what the sets hold across language switches, a module unloaded and
// another loaded at its address shows the new module's texts, and readers on several
// threads see the right texts while modules come and go.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "oq/sim.h"
#include "oq/vexalocalizationhelper.h"
#include "support/testmodule.h"
#include "win32/resourceregistration.h"

namespace {

// A module of the test's own at a fixed address, whose English string set is a buffer
// the test rewrites while the module is unloaded: a library loaded again at the same
// address, its set at the same address and of the same size, with other texts.
class ReloadedModule {
public:
    ReloadedModule() { Write("alpha"); }
    ~ReloadedModule() { Unload(); }
    ReloadedModule(const ReloadedModule&) = delete;
    ReloadedModule& operator=(const ReloadedModule&) = delete;

    HINSTANCE handle() const { return m_handle; }

    // Writes the text of string 1 (five characters, so the set keeps its size).
    void Write(const char* text) {
        const std::string set = std::string("<strings><string id=\"1\">") + text + "</string></strings>";
        ASSERT_EQ(set.size(), sizeof m_set);
        std::memcpy(m_set, set.data(), sizeof m_set);
    }
    void Load() { win32::RegisterModuleResources(handle(), m_table); }
    void Unload() { win32::UnregisterModuleResources(handle(), m_table); }

private:
    char m_image = 0;  // the module's load address
    const HINSTANCE m_handle = reinterpret_cast<HINSTANCE>(&m_image);
    unsigned char m_set[48] = {};
    const win32::EmbeddedResource m_table[1] = {{L"XML", L"STRINGS_EN.XML", m_set, sizeof m_set}};
};

class StringSetCacheTest : public ::testing::Test {
protected:
    void TearDown() override { OQ::sim::resetLanguage(); }

    static std::string Text(HINSTANCE module, UINT id) {
        return VEXALocalizationHelper::GetLocalizedString(module, id);
    }
};

TEST_F(StringSetCacheTest, KeptSetsGiveTheTextsOfTheirLanguageAcrossSwitches) {
    struct Case {
        const char* language;
        UINT id;
        std::string narrow;
        std::wstring formatted;
    };
    const Case cases[] = {
        {"en", 1, "Hello", L"Hello"},
        {"de", 1, "Hallo", L"Hallo"},
        {"de", 3, "Only in English", L"Only in English"},
        {"en", 5, "", L""},
        {"de", 5, "Grüße", L"Grüße"},
        {"DE", 1, "Hallo", L"Hallo"},
        {"en", 11, "%26Refresh configuration", L"&Refresh configuration"},
        {"en", 4, "100%% sure, %d times %n %ls", L"100% sure, %d times %n %ls"},
        {"en", 1, "Hello", L"Hello"},
    };
    // The first round reads the sets, the later ones find them kept.
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            OQ::sim::setLanguage(c.language);
            EXPECT_EQ(Text(TestModule(), c.id), c.narrow) << round << " " << c.language << " " << c.id;
            EXPECT_EQ(VEXALocalizationHelper::GetLocalizedCString(TestModule(), c.id), c.formatted)
                << round << " " << c.language << " " << c.id;
        }
    }
}

TEST_F(StringSetCacheTest, ModuleLoadedAgainAtTheSameAddressShowsItsNewTexts) {
    ReloadedModule module;
    module.Load();
    EXPECT_EQ(Text(module.handle(), 1), "alpha");

    module.Unload();
    EXPECT_EQ(Text(module.handle(), 1), "") << "an unloaded module has no texts";

    module.Write("omega");
    module.Load();
    EXPECT_EQ(Text(module.handle(), 1), "omega");
    EXPECT_EQ(VEXALocalizationHelper::GetUnformattedLocalizedCString(module.handle(), 1), L"omega");
    EXPECT_EQ(Text(TestModule(), 1), "Hello") << "other modules keep their texts";
}

TEST_F(StringSetCacheTest, ReadersOnSeveralThreadsSeeTheirTextsWhileModulesComeAndGo) {
    constexpr int kReaders = 6;
    constexpr int kLookUps = 300;
    constexpr int kReloads = 100;
    OQ::sim::setLanguage("de");
    ReloadedModule other;
    other.Load();
    // Registering a table makes every set be read again: the readers start on an empty
    // cache and race to fill it.
    std::latch start(kReaders + 1);
    std::atomic<int> wrong{0};
    {
        std::vector<std::jthread> threads;
        for (int reader = 0; reader < kReaders; ++reader) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                for (int lookUp = 0; lookUp < kLookUps; ++lookUp) {
                    const bool right =
                        Text(TestModule(), 1) == "Hallo" && Text(TestModule(), 3) == "Only in English" &&
                        VEXALocalizationHelper::GetLocalizedCString(TestModule(), 2, {L"A", L"B"}) ==
                            L"A hat sich auf B angemeldet";
                    const std::string otherText = Text(other.handle(), 1);
                    if (!right || (otherText != "alpha" && !otherText.empty())) {
                        ++wrong;
                    }
                }
            });
        }
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int reload = 0; reload < kReloads; ++reload) {
                other.Unload();
                other.Load();
            }
        });
    }
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(Text(other.handle(), 1), "alpha");
}

}  // namespace
