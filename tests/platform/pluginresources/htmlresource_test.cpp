// A module's HTML pages: found by name as resources of type "HTML", without their
// byte-order mark.

#include "pluginresources/htmlresource.h"

#include <gtest/gtest.h>

#include "win32/resourceregistration.h"

namespace {

// EF BB BF is the UTF-8 byte-order mark, so of these six bytes LoadHTML must return the last
// three, "<p>". There is no terminating zero; the size in the table bounds the page.
const unsigned char kMarkedPage[] = {0xEF, 0xBB, 0xBF, '<', 'p', '>'};
const unsigned char kPlainPage[] = {'<', 'b', '>'};
// The XML row has the same bytes as the plain page, so a lookup of it can fail only because of its
// type.
const win32::EmbeddedResource kTable[] = {
    {L"HTML", L"IDR_HTML_MARKED", kMarkedPage, sizeof kMarkedPage},
    {L"HTML", L"IDR_HTML_PLAIN", kPlainPage, sizeof kPlainPage},
    {L"XML", L"IDR_HTML_XML", kPlainPage, sizeof kPlainPage},
};

// Only the address is used, as a distinct non-null module handle.
char g_moduleImage = 0;
const HMODULE kModule = reinterpret_cast<HMODULE>(&g_moduleImage);

TEST(LoadHtml, GivesThePageWithoutItsByteOrderMarkAndNothingForAnyOtherName) {
    win32::RegisterModuleResources(kModule, kTable);
    EXPECT_EQ(pluginresources::LoadHTML(kModule, L"IDR_HTML_MARKED"), "<p>");
    // The lower-case spelling must find the upper-case name.
    EXPECT_EQ(pluginresources::LoadHTML(kModule, L"idr_html_plain"), "<b>");
    EXPECT_EQ(pluginresources::LoadHTML(kModule, L"IDR_HTML_XML"), "") << "another type";
    EXPECT_EQ(pluginresources::LoadHTML(kModule, L"IDR_HTML_NONE"), "");
    EXPECT_EQ(pluginresources::LoadHTML(nullptr, L"IDR_HTML_PLAIN"), "");
    win32::UnregisterModuleResources(kModule, kTable);
}

}  // namespace
