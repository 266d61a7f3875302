/*
 * Checks the reading of key=value text: comments, blanks, line ends, duplicates and bytes outside
 * ASCII. A table of cases runs through PropertyFileTest, which writes each text to a file and
 * looks up one key. The unreadable paths and the moment of reading have no place in that table and
 * get a fixture of their own. A key that cannot be found gives an empty string, whatever the
 * cause.
 */
#include "plekcoreutils/propertyfileutil.h"

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/testfolder.h"

namespace PlekCoreUtils {
namespace {

using namespace std::string_literals;

struct PropertyCase {
    const char* name;
    std::string content;
    std::string key;
    // Empty stands for a missing key as well as for a key with an empty value, since getValue does
    // not tell the two apart.
    std::string expected;
};

// GoogleTest calls this to print a parameter; the name stays readable where the content holds
// control characters or NUL bytes.
void PrintTo(const PropertyCase& testCase, std::ostream* out) { *out << testCase.name; }

// Each case is read from a real file and from the same text in memory; both must agree.
class PropertyFileTest : public ::testing::TestWithParam<PropertyCase> {
protected:
    TestFolder m_directory{"plekcoreutils"};
};

// Reading through a file would show changes made on the way, such as converted line ends or a text
// cut at a NUL.
TEST_P(PropertyFileTest, ReadsTheKeyFromFileAndFromText) {
    const PropertyCase& c = GetParam();
    const std::string path = m_directory.write("bootstrap.properties", c.content);
    EXPECT_EQ(PropertyFileUtil(path).getValue(c.key), c.expected);
    EXPECT_EQ(PropertyFileUtil::fromText(c.content).getValue(c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Format, PropertyFileTest,
    ::testing::Values(
        PropertyCase{"KeyPresent", "UXModel=Modern\n", "UXModel", "Modern"},
        PropertyCase{"KeyMissing", "UXModel=Modern\n", "BrowserEngineForLogin", ""},
        PropertyCase{"KeysAreCaseSensitive", "UXModel=Modern\n", "uxmodel", ""},
        PropertyCase{"KeyIsNotAPrefixMatch", "UXModelX=Classic\nUX=Old\n", "UXModel", ""},
        PropertyCase{"AmongOthers", "a=1\nUXModel=Classic\nb=2\n", "UXModel", "Classic"},
        PropertyCase{"HashComment", "#UXModel=Classic\nUXModel=Modern\n", "#UXModel", ""},
        PropertyCase{"BangComment", "!UXModel=Classic\n", "!UXModel", ""},
        PropertyCase{"IndentedComment", "  \t# UXModel=Classic\n", "# UXModel", ""},
        PropertyCase{"HashInsideValueIsKept", "colour=#00ff00 # green\n", "colour", "#00ff00 # green"},
        PropertyCase{"BlankLines", "\n\n   \n\t\nk=v\n\n", "k", "v"},
        PropertyCase{"BlanksAroundKeyAndValue", "  BrowserEngineForLogin \t=\t EDGE  \n",
                     "BrowserEngineForLogin", "EDGE"},
        PropertyCase{"InnerBlanksKept", "name = two  words \n", "name", "two  words"},
        PropertyCase{"ValueContainsEquals", "url=https://host/?a=b=c\n", "url", "https://host/?a=b=c"},
        PropertyCase{"EmptyValue", "k=\n", "k", ""},
        PropertyCase{"LastDuplicateWins", "k=first\nk=second\nk=third\n", "k", "third"},
        PropertyCase{"NoTrailingNewline", "a=1\nb=2", "b", "2"},
        PropertyCase{"CrLfLineEnds", "a=1\r\nb=2\r\n", "a", "1"},
        PropertyCase{"CrLfLastLine", "a=1\r\nb=2\r\n", "b", "2"},
        PropertyCase{"LoneCrLineEnds", "a=1\rb=2", "b", "2"},
        PropertyCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFUXModel=Modern\n", "UXModel", "Modern"},
        PropertyCase{"LineWithoutEqualsIgnored", "garbage\nk=v\n", "k", "v"},
        PropertyCase{"EmptyKeyIgnored", "=v\n", "", ""},
        PropertyCase{"Utf8ValueKeptAsBytes", "name=Zo\xC3\xAB\n", "name", "Zo\xC3\xAB"},
        PropertyCase{"NulByteKept", "k=a\0b\n"s, "k", "a\0b"s}, PropertyCase{"EmptyFile", "", "UXModel", ""},
        PropertyCase{"OnlyComments", "# nothing\n! here", "nothing", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class PropertyFileUnreadableTest : public ::testing::Test {
protected:
    TestFolder m_directory{"plekcoreutils"};
};

TEST_F(PropertyFileUnreadableTest, MissingFileHasNoKeys) {
    EXPECT_EQ(PropertyFileUtil((m_directory.path() / "absent.properties").string()).getValue("UXModel"), "");
}

TEST_F(PropertyFileUnreadableTest, EmptyPathHasNoKeys) {
    EXPECT_EQ(PropertyFileUtil("").getValue("UXModel"), "");
}

// A directory exists but cannot be read as a file; it has to give the same result as a missing
// one.
TEST_F(PropertyFileUnreadableTest, DirectoryHasNoKeys) {
    EXPECT_EQ(PropertyFileUtil(m_directory.path().string()).getValue("UXModel"), "");
}

// The object keeps what it read when it was made. After the rewrite the old object still answers
// "Modern", and only a new one sees "Classic".
TEST_F(PropertyFileUnreadableTest, FileIsReadAtConstruction) {
    const std::string path = m_directory.write("bootstrap.properties", "UXModel=Modern\n");
    const PropertyFileUtil properties(path);
    m_directory.write("bootstrap.properties", "UXModel=Classic\n");
    EXPECT_EQ(properties.getValue("UXModel"), "Modern");
    EXPECT_EQ(PropertyFileUtil(path).getValue("UXModel"), "Classic");
}

}  // namespace
}  // namespace PlekCoreUtils
