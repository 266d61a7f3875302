/*
 * Translates between virtual keys and scan codes and names keys for display. All three public
 * functions go through one search, which tries the irregular keys first, then the keyboard rows,
 * then the function keys, and computes scan codes for the last two groups from their position.
 */
#include "keytable.h"

#include <array>
#include <string_view>

#include "format.h"
#include "win32/input.h"

namespace win32 {
namespace {

struct KnownKey {
    UINT key;
    UINT scanCode;
    // Null for keys found in a row or in the F1 to F10 run; KeyName builds their text from the key
    // itself.
    const char* name;
};

// F11 and F12 are listed here because their scan codes break the run: F10 is 0x44 but F11 is 0x57.
constexpr std::array kNamedKeys = {
    KnownKey{VK_ESCAPE, 0x01, "VK_ESCAPE"},   KnownKey{VK_BACK, 0x0E, "VK_BACK"},
    KnownKey{VK_TAB, 0x0F, "VK_TAB"},         KnownKey{VK_RETURN, 0x1C, "VK_RETURN"},
    KnownKey{VK_CONTROL, 0x1D, "VK_CONTROL"}, KnownKey{VK_SHIFT, 0x2A, "VK_SHIFT"},
    KnownKey{VK_OEM_2, 0x35, "VK_OEM_2"},     KnownKey{VK_MENU, 0x38, "VK_MENU"},
    KnownKey{VK_SPACE, 0x39, "VK_SPACE"},     KnownKey{VK_UP, 0x48, "VK_UP"},
    KnownKey{VK_LEFT, 0x4B, "VK_LEFT"},       KnownKey{VK_RIGHT, 0x4D, "VK_RIGHT"},
    KnownKey{VK_DOWN, 0x50, "VK_DOWN"},       KnownKey{VK_LWIN, 0x5B, "VK_LWIN"},
    KnownKey{VK_F1 + 10, 0x57, "VK_F11"},     KnownKey{VK_F12, 0x58, "VK_F12"},
};

// The letters by keyboard row, each row's scan codes counting up from its first.
struct Row {
    std::string_view keys;
    UINT firstScanCode;
};
constexpr std::array kRows = {Row{"1234567890", 0x02}, Row{"QWERTYUIOP", 0x10}, Row{"ASDFGHJKL", 0x1E},
                              Row{"ZXCVBNM", 0x2C}};
constexpr UINT kFunctionKeys = 10;  // F1 to F10 lie together
constexpr UINT kFirstFunctionScanCode = 0x3B;

// byKey selects which number is compared; the other argument is ignored, so callers pass 0 for it.
std::optional<KnownKey> Find(UINT key, UINT scanCode, bool byKey) {
    for (const KnownKey& known : kNamedKeys) {
        if (byKey ? known.key == key : known.scanCode == scanCode) {
            return known;
        }
    }
    for (const Row& row : kRows) {
        for (std::size_t i = 0; i < row.keys.size(); ++i) {
            // Virtual keys for digits and capital letters equal their character codes. E is at
            // index 2 of its row, so its scan code is 0x10 + 2 = 0x12.
            const auto rowKey = static_cast<UINT>(row.keys[i]);
            const auto rowScan = row.firstScanCode + static_cast<UINT>(i);
            if (byKey ? rowKey == key : rowScan == scanCode) {
                return KnownKey{rowKey, rowScan, nullptr};
            }
        }
    }
    for (UINT i = 0; i < kFunctionKeys; ++i) {
        if (byKey ? VK_F1 + i == key : kFirstFunctionScanCode + i == scanCode) {
            return KnownKey{VK_F1 + i, kFirstFunctionScanCode + i, nullptr};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<UINT> ScanCodeOfKey(UINT key) {
    const auto known = Find(key, 0, true);
    return known ? std::optional<UINT>(known->scanCode) : std::nullopt;
}

std::optional<UINT> KeyOfScanCode(UINT scanCode) {
    const auto known = Find(0, scanCode, false);
    return known ? std::optional<UINT>(known->key) : std::nullopt;
}

std::string KeyName(UINT key) {
    const auto known = Find(key, 0, true);
    if (!known) {
        return HexText(key);
    }
    if (known->name != nullptr) {
        return known->name;
    }
    // This test must come before the character fallback: F1 is 0x70, which would otherwise print
    // as "p".
    if (key >= VK_F1 && key < VK_F1 + kFunctionKeys) {
        return "VK_F" + std::to_string(key - VK_F1 + 1);
    }
    return std::string(1, static_cast<char>(key));
}

}  // namespace win32
