/*
 * Works on label strings alone, with no menu handle and no shared state. MnemonicOf and
 * WithoutMnemonics read ampersands by the same rule, a pair being a literal one; key lookup builds
 * on the first and item size on the second.
 */
#include "menutext.h"

#include "win32/messages.h"
#include "win32/muldiv.h"

namespace pluginutils {
namespace {

constexpr int kCharacterWidth = 7;
constexpr int kTextMargins = 40;
constexpr int kTextHeight = 22;
constexpr int kDefaultDpi = 96;

wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

}  // namespace

wchar_t MnemonicOf(const std::wstring& label) {
    // Adding to i instead of subtracting from size() keeps an empty label from wrapping around; an
    // ampersand at the very end marks nothing.
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != L'&') {
            continue;
        }
        if (label[i + 1] != L'&') {
            return Upper(label[i + 1]);
        }
        // Steps over the pair's second ampersand: "A&&B&C" gives C, not B.
        ++i;
    }
    return 0;
}

std::wstring WithoutMnemonics(const std::wstring& label) {
    std::wstring plain;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] != L'&') {
            plain += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == L'&') {
            plain += L'&';
            ++i;
        }
    }
    return plain;
}

SIZE TextItemSize(const std::wstring& label, UINT dpi) {
    const auto characters = static_cast<int>(WithoutMnemonics(label).size());
    const auto scale = static_cast<int>(dpi);
    // "&Open" counts 4 characters: 68 by 22 at 96 dpi, 102 by 33 at 144.
    return SIZE{MulDiv(characters * kCharacterWidth + kTextMargins, scale, kDefaultDpi),
                MulDiv(kTextHeight, scale, kDefaultDpi)};
}

std::optional<int> MnemonicPosition(const std::vector<std::wstring>& labels, wchar_t character) {
    const wchar_t wanted = Upper(character);
    for (std::size_t position = 0; position < labels.size(); ++position) {
        // Without the test for 0, a null character would match the first label that has no
        // mnemonic.
        if (wanted != 0 && MnemonicOf(labels[position]) == wanted) {
            return static_cast<int>(position);
        }
    }
    return std::nullopt;
}

LRESULT ExecuteItem(int position) {
    // Position 3 gives 0x00020003.
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(position), MNC_EXECUTE));
}

}  // namespace pluginutils
