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
        m_directory =
            std::filesystem::path(::testing::TempDir()) /
            ("safexml-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_directory);
        m_secret = (m_directory / "secret.txt").string();
        std::ofstream(m_secret) << "TOPSECRET-CONTENT";
    }
    void TearDown() override { std::filesystem::remove_all(m_directory); }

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
    for (const Case& c : cases) {
        EXPECT_EQ(SafeXml::RootName(SafeXml::ParseMemory(c.text)), c.root) << c.text;
    }
}

TEST_F(SafeXmlTest, ATextOverTheLimitIsRefusedBeforeParsing) {
    const std::string padding(SafeXml::MaxBytes, ' ');
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseMemory("<a/>" + padding)), "");
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseMemory("<a/>" + padding.substr(4))), "a");
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseFile(Write("big.xml", "<a/>" + padding))), "");
}

TEST_F(SafeXmlTest, AnExternalEntityNamingALocalFileIsNeverRead) {
    const std::string text = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + m_secret +
                             "\"><!ENTITY y SYSTEM \"" + m_secret + "\">]><r a=\"&x;\">&x;&y;</r>";
    for (const SafeXml::Document& document :
         {SafeXml::ParseMemory(text), SafeXml::ParseFile(Write("entity.xml", text))}) {
        if (!document) {
            continue;  // refusing the whole document is as good
        }
        const xmlNode* root = xmlDocGetRootElement(document.get());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(SafeXml::NodeText(root).find("TOPSECRET"), std::string::npos);
        EXPECT_EQ(SafeXml::NodeText(reinterpret_cast<const xmlNode*>(root->properties)).find("TOPSECRET"),
                  std::string::npos);
    }
}

TEST_F(SafeXmlTest, OnlyRegularFilesAreRead) {
    EXPECT_EQ(SafeXml::RootName(SafeXml::ParseFile(Write("plain.xml", "<a/>"))), "a");
    EXPECT_EQ(SafeXml::ParseFile((m_directory / "missing.xml").string()), nullptr);
    EXPECT_EQ(SafeXml::ParseFile(m_directory.string()), nullptr);
    EXPECT_EQ(SafeXml::ParseFile("/dev/zero"), nullptr);
    EXPECT_EQ(SafeXml::ParseFile(""), nullptr);
}

}  // namespace
