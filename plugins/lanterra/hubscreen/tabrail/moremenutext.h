#pragma once
// The text of a hidden tab's entry in the "More" menu: the tab's text cut to 20
// characters with "..." after them, every "&" doubled so that the menu shows it instead of
// taking it as an access key; for an empty text the text given for a tab without one
// ("Custom Tab"), as it is.

#include <string>
#include <string_view>

std::wstring MoreMenuEntryText(std::wstring_view text, std::wstring_view emptyText);
