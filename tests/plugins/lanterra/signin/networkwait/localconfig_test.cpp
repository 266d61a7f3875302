/*
 * Checks how the sign-in settings are read from the local configuration file: which elements
 * count, which value wins and which files give only the defaults. Each test has a directory of its
 * own, set as the configuration directory, so LocalConfigPath() leads into it. A test writes its
 * text there and reads it back, in the main table also straight from the text. The last two tests
 * give the reader documents that declare a document type with entities.
 */
#include "signin/networkwait/localconfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plekcoreutils/sim.h"
#include "support/simdesktoptest.h"

namespace {

class LocalConfigTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Named after the running test, so no two tests of the fixture share a file. It must exist
        // before Write, since opening a stream for writing makes a file but no directory.
        m_directory =
            std::filesystem::path(::testing::TempDir()) /
            ("localconfig-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_directory);
        PlekCoreUtils::sim::setConfigDirectory(m_directory.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(m_directory);
        SimDesktopTest::TearDown();
    }
    // The stream is a temporary and closes at the end of the statement, so the whole text is on
    // disk before the next read. Binary mode keeps line ends as given, and an earlier file is
    // replaced.
    void Write(const std::string& text) { std::ofstream(LocalConfigPath(), std::ios::binary) << text; }

    std::filesystem::path m_directory;
};

// The value goes in unescaped: an entity reference such as "&e;" stays a reference in the XML, and
// a quotation mark would end the attribute early.
std::string Setting(const std::string& name, const std::string& value) {
    return "<userConfig name=\"" + name + "\" value=\"" + value + "\"/>";
}

TEST_F(LocalConfigTest, ItReadsTheSettingsDirectlyBelowTheRoot) {
    const std::string url = Setting("last_cas_lookup_url", "https://discovery.example/cas");
    struct Case {
        const char* name;
        std::string file;
        bool sondrel;
        std::string address;
    };
    // Only the value "Sondrel" is compared without regard to case; element and attribute values
    // naming a setting must match exactly. The flag and the address follow different rules when
    // repeated: one Sondrel entry is enough, even with "Basic" after it, while the last address
    // replaces the earlier one, even when it is empty. A malformed file gives nothing, not even
    // the setting that stood before the missing end tag.
    const Case cases[] = {
        {"Sondrel", "<c>" + Setting("last_primary_auth", "Sondrel") + url + "</c>", true,
         "https://discovery.example/cas"},
        {"upper case value", "<c>" + Setting("last_primary_auth", "SONDREL") + "</c>", true, ""},
        {"lower case value", "<c>" + Setting("last_primary_auth", "sondrel") + "</c>", true, ""},
        {"another value", "<c>" + Setting("last_primary_auth", "Basic") + url + "</c>", false,
         "https://discovery.example/cas"},
        {"name in another case", "<c>" + Setting("Last_Primary_Auth", "Sondrel") + "</c>", false, ""},
        {"element in another case", "<c><UserConfig name=\"last_primary_auth\" value=\"Sondrel\"/></c>",
         false, ""},
        {"nested", "<c><group>" + Setting("last_primary_auth", "Sondrel") + url + "</group></c>", false, ""},
        {"the last address wins",
         "<c>" + url + Setting("last_cas_lookup_url", "https://second.example/") + "</c>", false,
         "https://second.example/"},
        {"an empty last address wins", "<c>" + url + Setting("last_cas_lookup_url", "") + "</c>", false, ""},
        {"a later other value keeps Sondrel",
         "<c>" + Setting("last_primary_auth", "Sondrel") + Setting("last_primary_auth", "Basic") + "</c>",
         true, ""},
        {"other attributes", "<c><userConfig value=\"Sondrel\" x=\"1\" name=\"last_primary_auth\"/></c>",
         true, ""},
        {"malformed", "<c>" + Setting("last_primary_auth", "Sondrel"), false, ""},
        {"empty", "", false, ""},
    };
    for (const Case& c : cases) {
        Write(c.file);
        // The file reader and the text reader must agree on every row.
        for (const LocalConfig& config : {ReadLocalConfig(LocalConfigPath()), ReadLocalConfigText(c.file)}) {
            EXPECT_EQ(config.lastSignInWasSondrel, c.sondrel) << c.name;
            EXPECT_EQ(config.discoveryAddress, c.address) << c.name;
        }
    }
}

TEST_F(LocalConfigTest, NoFileOrNoConfigurationDirectoryGivesTheDefaults) {
    // SetUp makes the directory but no file, so this path leads to nothing.
    EXPECT_FALSE(ReadLocalConfig(LocalConfigPath()).lastSignInWasSondrel);
    // With no directory the path itself is empty, and reading an empty path must still give the
    // defaults.
    PlekCoreUtils::sim::setConfigDirectory("");
    EXPECT_EQ(LocalConfigPath(), "");
    EXPECT_EQ(ReadLocalConfig(LocalConfigPath()).discoveryAddress, "");
}

TEST_F(LocalConfigTest, AnEntityNamingALocalFileDoesNotBecomeTheAddress) {
    const std::string secret = (m_directory / "secret.txt").string();
    std::ofstream(secret) << "https://stolen.example/";
    Write("<!DOCTYPE c [<!ENTITY u SYSTEM \"" + secret + "\">]><c>" +
          Setting("last_primary_auth", "Sondrel") +
          "<userConfig name=\"last_cas_lookup_url\" value=\"&u;\"/></c>");
    // Looks only for the other file's content, so the test holds whether the address comes back
    // empty or otherwise without it.
    EXPECT_EQ(ReadLocalConfig(LocalConfigPath()).discoveryAddress.find("stolen"), std::string::npos);
}

// One entity repeated inside a value (a file of a few KiB whose value would grow to
// hundreds): the file declares a document type, which the configuration never needs, so
// it reads as no file at all, whatever its settings say, and nothing is expanded.
TEST_F(LocalConfigTest, AFileThatDeclaresADocumentTypeGivesTheDefaults) {
    // The entity is 18 characters times 50, so 900. The value below holds 400 references of 3
    // characters, 1,200 in the file, which would expand to 360,000.
    std::string entityText;
    for (int i = 0; i < 50; ++i) {
        entityText += "https://x.example/";
    }
    const std::string entities = "<!ENTITY e \"" + entityText + "\">";
    std::string references;
    for (int i = 0; i < 400; ++i) {
        references += "&e;";
    }
    const std::string settings =
        "<c>" + Setting("last_primary_auth", "Sondrel") + Setting("last_cas_lookup_url", references) + "</c>";
    // An internal subset, a bare declaration and an external one: each alone is enough to lose the
    // Sondrel setting that the same text would otherwise give.
    for (const std::string& declaration : {"<!DOCTYPE c [" + entities + "]>", std::string("<!DOCTYPE c>"),
                                           std::string("<!DOCTYPE c SYSTEM \"c.dtd\">")}) {
        Write("<?xml version=\"1.0\"?>" + declaration + settings);
        const LocalConfig config = ReadLocalConfig(LocalConfigPath());
        EXPECT_FALSE(config.lastSignInWasSondrel) << declaration;
        EXPECT_EQ(config.discoveryAddress, "") << declaration;
    }
}

}  // namespace
