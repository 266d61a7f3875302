#pragma once
// Whether a page offers the user a way to an address: a link (href) or a form (action)
// whose target is the address exactly, quoted with double or single quotes.

#include <string_view>

namespace browsersim {

bool PageLinksTo(std::string_view html, std::string_view url);

}  // namespace browsersim
