#pragma once
// Pure helpers over menu labels: the mnemonic, the label without its ampersands, the
// size a host gives a text item, and WM_MENUCHAR's answer.

#include <optional>
#include <string>
#include <vector>

#include "win32/types.h"

namespace pluginutils {

// The character after the label's single "&", upper-cased (ASCII); 0 when none.
wchar_t MnemonicOf(const std::wstring& label);
// The label without its ampersands ("&&" gives one "&").
std::wstring WithoutMnemonics(const std::wstring& label);
// A text item's size: 7 pixels per character of the label without ampersands plus 40,
// and 22 high, at 96 dpi, scaled to `dpi`.
SIZE TextItemSize(const std::wstring& label, UINT dpi);
// The position of the first label whose mnemonic is the character (case ignored), or
// nothing.
std::optional<int> MnemonicPosition(const std::vector<std::wstring>& labels, wchar_t character);
// WM_MENUCHAR's result that runs the item at the position.
LRESULT ExecuteItem(int position);

}  // namespace pluginutils
