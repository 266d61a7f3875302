#include "quelvoutils/spellcheck.h"

#include <gtest/gtest.h>

namespace {

TEST(SpellCheck, TellsTheLanguagesWrittenRightToLeftByTheirPrimaryLanguage) {
    const struct {
        WORD languageId;
        bool rightToLeft;
    } cases[] = {
        {0x0401, true},   // Arabic (Saudi Arabia)
        {0x0801, true},   // Arabic (Iraq): another sub-language
        {0x040D, true},   // Hebrew
        {0x0429, true},   // Persian
        {0x0420, true},   // Urdu
        {0x048C, true},   // Dari
        {0x0409, false},  // English (United States)
        {0x0407, false},  // German
        {0x0411, false},  // Japanese
        {0x0000, false},  // no language
        {0x0C0D, true},   // the sub-language bits never hide the primary language
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::SpellCheck::isRtlLanguage(c.languageId), c.rightToLeft)
            << std::hex << c.languageId;
    }
}

}  // namespace
