// The plug-in utility library's text helpers over COM texts and the configuration.

#include <gtest/gtest.h>

#include <memory>

#include "com/bstrholder.h"
#include "pluginutils/bstrutils.h"
#include "pluginutils/pluginconfighelper.h"
#include "qarn/sim.h"

namespace {

TEST(BSTRUtils, GivesTheTextAsUtf8) {
    // Null and the empty text both give an empty string. The last expected literal is split
    // because the e after \x9F would otherwise be read as another hexadecimal digit of the escape.
    const struct {
        const wchar_t* text;
        const char* expected;
    } cases[] = {{nullptr, ""},
                 {L"", ""},
                 {L"HubTour", "HubTour"},
                 {L"Grüße \u20ac",
                  "Gr\xC3\xBC\xC3\x9F"
                  "e \xE2\x82\xAC"}};
    for (const auto& c : cases) {
        // A BSTR carries its length in front of the characters, so a plain literal cannot stand in
        // for one. Freeing a null BSTR is allowed.
        BSTR text = c.text ? SysAllocString(c.text) : nullptr;
        EXPECT_EQ(pluginutils::BSTRUtils::toString(text), c.expected);
        SysFreeString(text);
    }
    BSTR embedded = SysAllocStringLen(L"a\0b", 3);  // a COM text counts its characters
    // The expected string needs its length too, or it would end at the zero character.
    EXPECT_EQ(pluginutils::BSTRUtils::toString(embedded), std::string("a\0b", 3));
    SysFreeString(embedded);
}

TEST(PluginConfigHelper, ReadsAValueAsTextAndTheEmptyTextWhenThereIsNone) {
    QarnUnified::sim::SimServiceFactory framework;
    framework.config()->set(L"ProductMode", L"phone_mode");
    EXPECT_EQ(pluginutils::PluginConfigHelper::getConfig(framework.config(), L"ProductMode"), L"phone_mode");
    // A missing key and a missing configuration both give the empty text, so a caller cannot tell
    // them apart from the result.
    EXPECT_EQ(pluginutils::PluginConfigHelper::getConfig(framework.config(), L"Unset"), L"");
    EXPECT_EQ(pluginutils::PluginConfigHelper::getConfig(nullptr, L"ProductMode"), L"");
}

}  // namespace
