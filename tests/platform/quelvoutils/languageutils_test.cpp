// The names of a module's per-language resources, and replacing texts.

#include "quelvoutils/languageutils.h"

#include <gtest/gtest.h>

#include "quelvoutils/stringutils.h"

namespace {

// The low ten bits of a language id are the primary language and the upper six the sub-language.
// For German the sub-language does not matter: 0x0407 and 0x0C07 both give DE. For Portuguese and
// Chinese it picks the region, and 0x041A and 0x081A share the primary language 0x1A yet give HR
// and SR. An id without a resource of its own, such as 0x0436 or 0, gives EN.
TEST(LanguageFileName, NamesTheLanguagesCodeAndEnglishForAnyOther) {
    const struct {
        WORD language;
        const wchar_t* name;
    } cases[] = {
        {0x0409, L"IDR_HTML_LEGAL_EN"},    {0x0809, L"IDR_HTML_LEGAL_EN"},
        {0x0407, L"IDR_HTML_LEGAL_DE"},    {0x0C07, L"IDR_HTML_LEGAL_DE"},
        {0x0411, L"IDR_HTML_LEGAL_JP"},    {0x0414, L"IDR_HTML_LEGAL_NB"},
        {0x0416, L"IDR_HTML_LEGAL_PT-BR"}, {0x0816, L"IDR_HTML_LEGAL_PT-PT"},
        {0x0804, L"IDR_HTML_LEGAL_ZH-CN"}, {0x1004, L"IDR_HTML_LEGAL_ZH-CN"},
        {0x0404, L"IDR_HTML_LEGAL_ZH-TW"}, {0x0C04, L"IDR_HTML_LEGAL_ZH-TW"},
        {0x041A, L"IDR_HTML_LEGAL_HR"},    {0x081A, L"IDR_HTML_LEGAL_SR"},
        {0x0424, L"IDR_HTML_LEGAL_SL"},    {0x0436, L"IDR_HTML_LEGAL_EN"},
        {0x0000, L"IDR_HTML_LEGAL_EN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::getLanguageFileName(c.language, L"IDR_HTML_LEGAL"), c.name)
            << std::hex << c.language;
    }
}

// The search goes on behind each inserted text: "aaa" with "a" replaced by "aa" ends at six
// letters, where searching the replacements would never end. An empty search text changes nothing.
TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutSearchingTheReplacements) {
    const struct {
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* result;
    } cases[] = {
        {L"#888 and #888", L"#888", L"#B4B6B8", L"#B4B6B8 and #B4B6B8"},
        {L"aaa", L"a", L"aa", L"aaaaaa"},
        {L"abc", L"", L"x", L"abc"},
        {L"abc", L"d", L"x", L"abc"},
        {L"abcabc", L"abc", L"", L""},
    };
    for (const auto& c : cases) {
        // replaceAll changes its argument in place, so each case works on a copy.
        std::wstring text = c.text;
        quelvoutils::replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

}  // namespace
