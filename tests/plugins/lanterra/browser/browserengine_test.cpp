// The engine that the bootstrap file and the configuration choose.

#include "browser/browserengine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "plekcoreutils/sim.h"
#include "qarn/sim.h"
#include "support/simdesktoptest.h"
#include "support/testfolder.h"

namespace {

class BrowserEngineTest : public SimDesktopTest {};

TEST_F(BrowserEngineTest, TheConfigurationOverridesTheBootstrapFileWhenItNamesAnEngine) {
    struct Case {
        const char* bootstrap;
        std::optional<std::wstring> config;
        int engine;
    };
    const Case cases[] = {
        {"", std::nullopt, 2},        {"edge", std::nullopt, 3}, {"EDGE", L"ie", 2},
        {"CHROME", L"x", 1},          {"CHROME", L"", 1},        {"IE", std::nullopt, 2},
        {"firefox", std::nullopt, 2}, {"", L"Chrome", 1},        {"", L"edge", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrowserEngineFromSettings(c.bootstrap, c.config), c.engine) << c.bootstrap;
    }
}

// The file is read anew at each choice; without a file or a service the default stays.
TEST_F(BrowserEngineTest, TheSettingsAreReadFromTheBootstrapFileAndTheConfiguration) {
    EXPECT_EQ(readBrowserEngineForLogin(nullptr), 2);
    const TestFolder bootstrap("browserengine");
    const std::filesystem::path& folder = bootstrap.path();
    PlekCoreUtils::sim::setBootstrapDirectory(folder.string());
    std::ofstream(folder / std::string(PlekCoreUtils::sim::BootstrapFileName))
        << "BrowserEngineForLogin=Edge\n";
    EXPECT_EQ(readBrowserEngineForLogin(nullptr), 3);
    const auto config = std::make_shared<QarnUnified::sim::SimConfigService>();
    config->set(L"BrowserEngineForLogin", L"IE");
    EXPECT_EQ(readBrowserEngineForLogin(config), 2);
    std::ofstream(folder / std::string(PlekCoreUtils::sim::BootstrapFileName))
        << "BrowserEngineForLogin=chrome\n";
    config->unset(L"BrowserEngineForLogin");
    EXPECT_EQ(readBrowserEngineForLogin(config), 1);
}

}  // namespace
