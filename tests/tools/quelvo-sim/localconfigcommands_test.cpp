// The client's local configuration file as quelvo-sim gives it to the network check.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// The path a "local configuration" line names, or the empty text.
std::string CopiedPath(const std::string& transcript) {
    const std::string head = "local configuration ";
    const std::size_t start = transcript.find(head);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + head.size();
    return transcript.substr(from, transcript.find(':', from) - from);
}

// The file goes to a private configuration directory under the name the network check
// reads, a second one replaces it, and the directory is gone when the client ends; what
// is no regular file, or too large, is refused.
TEST_F(QuelvoSimTest, TheLocalConfigurationFileGoesToAPrivateConfigurationDirectory) {
    const std::string first = file("first.xml", "<config/>");
    const std::string second = file("second.xml", "<config><userConfig/></config>");
    const std::string large = file("large.xml", "");
    std::filesystem::resize_file(large, 4 * 1024 * 1024 + 1);
    const Result result =
        runScript("localconfig " + first + "\nlocalconfig " + second + "\nlocalconfig " + m_dir +
                  "\nlocalconfig " + m_dir + "/missing.xml\nlocalconfig " + large + "\n");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    const std::string path = CopiedPath(result.out);
    ASSERT_FALSE(path.empty()) << result.out;
    const std::filesystem::path copied(path);
    EXPECT_EQ(copied.filename(), "quelvoLocalConfig.xml");
    EXPECT_TRUE(
        HasLine(result.out, "local configuration " + path + ": 9 bytes, read when the network check is made"))
        << result.out;
    EXPECT_TRUE(HasLine(result.out,
                        "local configuration " + path + ": 30 bytes, read when the network check is made"))
        << result.out;
    for (const std::string& line : {
             std::string("error: localconfig: ") + m_dir + " is no readable regular file",
             "error: localconfig: " + m_dir + "/missing.xml is no readable regular file",
             "error: localconfig: " + large + " is larger than 4194304 bytes",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_FALSE(std::filesystem::exists(copied.parent_path())) << copied.parent_path();
}

}  // namespace

namespace {

using namespace quelvosimtest;

// A cloud user's network check downloads the discovery reply on a pool thread; the HTTP
// client's library is set up once for the process and undone at its end, so a run with a
// download ends cleanly, without a leak report.
TEST_F(QuelvoSimTest, ARunWithADiscoveryDownloadEndsCleanly) {
    const std::string config = file("config.xml",
                                    "<config><userConfig name=\"last_primary_auth\" value=\"Sondrel\"/>"
                                    "<userConfig name=\"last_cas_lookup_url\" "
                                    "value=\"https://cas.example.invalid/d\"/></config>");
    const std::string body = file("discovery.xml", "<federatedSSO/>");
    const Result result = runScript("localconfig " + config + "\nserve https://cas.example.invalid/d 200 " +
                                    body + "\nstart\nwait 100\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_FALSE(Contains(result.err, "LeakSanitizer")) << result.err;
}

}  // namespace
