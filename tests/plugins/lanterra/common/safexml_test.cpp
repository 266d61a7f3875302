/*
 * Feeds texts and files to SafeXml and checks which of them come back as a parsed document and
 * which are refused. Texts go through ParseMemory directly, while ParseFile gets paths that the
 * fixture writes into a directory of its own for the running test. A refusal shows as a null
 * document, or as an empty name once the result has passed through RootName. The refusals cover
 * malformed text, too many bytes, a document type, an undeclared entity and paths that are not
 * regular files.
 */
#include "common/safexml.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SafeXmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so differently named tests never share
        // files and TearDown can remove the whole directory.
        m_directory =
            std::filesystem::path(::testing::TempDir()) /
            ("safexml-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_directory);
        m_secret = (m_directory / "secret.txt").string();
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test refers to it.
        std::ofstream(m_secret) << "TOPSECRET-CONTENT";
    }
    void TearDown() override { std::filesystem::remove_all(m_directory); }

    // Returns the full path, ready for ParseFile. Writing the same name again replaces the earlier
    // content, and binary mode keeps the bytes exactly as given.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (m_directory / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path m_directory;
    std::string m_secret;
};

TEST_F(SafeXmlTest, ItGivesTheRootOfWellFormedTextsOnly) {
    struct Case {
        std::string text;
        std::string root;
    };
    const Case cases[] = {
        {"<federatedSSO/>", "federatedSSO"},
        {"<?xml version=\"1.0\"?><a><b/></a>", "a"},
        {"", ""},
        {"not xml", ""},
        {"<a>", ""},
    };
    // RootName is called on the failed parses too, so it has to accept a null document and answer
    // with an empty name.
    for (const Case& c : cases) {
        EXPECT_EQ(SafeXml::RootName(SafeXml::ParseMemory(c.text)), c.root) << c.text;
    }
}

TEST_F(SafeXmlTest, ATextOverTheLimitIsRefusedBeforeParsing) {
    // "<a/>" has 4 bytes. With the full padding the text has MaxBytes + 4 bytes and is refused;
    // with 4 spaces cut off it has exactly MaxBytes and still parses, so the limit itself is
    // allowed.
    const std::string padding(SafeXml::MaxBytes, ' ');
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseMemory("<a/>" + padding)), "");
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseMemory("<a/>" + padding.substr(4))), "a");
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseFile(Write("big.xml", "<a/>" + padding))), "");
}

// Neither a local configuration nor a discovery reply needs a document type: a text that
// declares one gives no document, so no entity of it (a local file, entities repeated
// inside each other) is ever read or expanded.
TEST_F(SafeXmlTest, ATextThatDeclaresADocumentTypeIsRefused) {
    // The first text names the secret file both as a file URL and as a bare path. In the second, b
    // stands for ten times a, so 100 letters, and the attribute uses it twice. The last three
    // declare a type with no subset, a system identifier and a public one.
    const std::string texts[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + m_secret +
            "\"><!ENTITY y SYSTEM \"" + m_secret + "\">]><r a=\"&x;\">&x;&y;</r>",
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><r "
        "v=\"&b;&b;\"/>",
        "<!DOCTYPE federatedSSO><federatedSSO/>",
        "<!DOCTYPE federatedSSO SYSTEM \"http://127.0.0.1:1/x.dtd\"><federatedSSO/>",
        "<!DOCTYPE r PUBLIC \"-//X//Y//EN\" \"y.dtd\"><r/>",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(SafeXml::ParseMemory(text), nullptr) << text;
        EXPECT_EQ(SafeXml::ParseFile(Write("typed.xml", text)), nullptr) << text;
    }
}

// The five predefined entities and character references are part of every document.
TEST_F(SafeXmlTest, PredefinedEntitiesAndCharacterReferencesStillRead) {
    const SafeXml::Document document =
        SafeXml::ParseMemory("<r v=\"a&amp;b&lt;&#x41;&#66;&quot;&apos;&gt;\"/>");
    // An ASSERT, because the next lines dereference the document.
    ASSERT_NE(document, nullptr);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    // libxml2 gives xmlAttr and xmlNode the same leading members, which is what lets the first
    // attribute be passed as a node. The references &#x41; and &#66; are code points 65 and 66, so
    // A and B.
    EXPECT_EQ(SafeXml::NodeText(reinterpret_cast<const xmlNode*>(root->properties)), "a&b<AB\"'>");
    EXPECT_EQ(SafeXml::ParseMemory("<r v=\"&undeclared;\"/>"), nullptr);
}

TEST_F(SafeXmlTest, OnlyRegularFilesAreRead) {
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseFile(Write("plain.xml", "<a/>"))), "a");
    EXPECT_EQ(SafeXml::ParseFile((m_directory / "missing.xml").string()), nullptr);
    EXPECT_EQ(SafeXml::ParseFile(m_directory.string()), nullptr);
    // This path exists and can be opened, but it is a device with no end of file, so existence
    // alone must not be enough for reading.
    EXPECT_EQ(SafeXml::ParseFile("/dev/zero"), nullptr);
    EXPECT_EQ(SafeXml::ParseFile(""), nullptr);
}

}  // namespace
