/*
 * Builds a language file name from a prefix and a Windows language identifier. The identifier is
 * split into primary language and sub-language; three primary languages need the sub-language to
 * choose a code, and the rest are looked up in a table.
 */
#include "quelvoutils/languageutils.h"

#include <array>
#include <utility>

namespace quelvoutils {

namespace {

constexpr WORD kChinese = 0x04;
constexpr WORD kPortuguese = 0x16;
constexpr WORD kSerboCroatian = 0x1A;
// Sub-languages of those three.
constexpr WORD kChineseTraditional = 0x01;
constexpr WORD kChineseHongKong = 0x03;
constexpr WORD kChineseMacao = 0x05;
constexpr WORD kPortugueseBrazil = 0x01;
constexpr WORD kCroatian = 0x01;
constexpr WORD kCroatianBosnia = 0x04;

// The codes of the primary languages that one code names whatever the sub-language.
constexpr std::array<std::pair<WORD, const wchar_t*>, 26> kPrimaryCodes{{
    {0x01, L"AR"}, {0x02, L"BG"}, {0x03, L"CA"}, {0x05, L"CS"}, {0x06, L"DA"}, {0x07, L"DE"}, {0x08, L"EL"},
    {0x09, L"EN"}, {0x0A, L"ES"}, {0x0B, L"FI"}, {0x0C, L"FR"}, {0x0D, L"HE"}, {0x0E, L"HU"}, {0x10, L"IT"},
    {0x11, L"JP"}, {0x12, L"KO"}, {0x13, L"NL"}, {0x14, L"NB"}, {0x15, L"PL"}, {0x18, L"RO"}, {0x19, L"RU"},
    {0x1B, L"SK"}, {0x1D, L"SV"}, {0x1E, L"TH"}, {0x1F, L"TR"}, {0x24, L"SL"},
}};

const wchar_t* LanguageCode(WORD language) {
    // The low ten bits are the primary language and the upper six the sub-language. For example,
    // 0x0416 splits into 0x16 and 1, which gives PT-BR, and 0x0C04 into 0x04 and 3, which gives
    // ZH-TW.
    const WORD primary = language & 0x3FF;
    const WORD sub = language >> 10;
    switch (primary) {
        case kChinese:
            return sub == kChineseTraditional || sub == kChineseHongKong || sub == kChineseMacao ? L"ZH-TW"
                                                                                                 : L"ZH-CN";
        case kPortuguese:
            return sub == kPortugueseBrazil ? L"PT-BR" : L"PT-PT";
        case kSerboCroatian:
            // Croatian and Serbian share a primary number, so 0x101A (sub-language 4) gives HR and
            // 0x081A (sub-language 2) gives SR.
            return sub == kCroatian || sub == kCroatianBosnia ? L"HR" : L"SR";
        default:
            break;
    }
    for (const auto& [number, code] : kPrimaryCodes) {
        if (number == primary) {
            return code;
        }
    }
    // A language without an entry falls back to English, so the result is never null.
    return L"EN";
}

}  // namespace

std::wstring getLanguageFileName(WORD language, const std::wstring& prefix) {
    return prefix + L"_" + LanguageCode(language);
}

}  // namespace quelvoutils
