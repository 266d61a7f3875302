/*
 * Looks for the address as a quoted attribute value by plain, case-sensitive text search, without
 * parsing the HTML.
 */
#include "browsersim/pagelinks.h"

#include <string>

namespace browsersim {

bool PageLinksTo(std::string_view html, std::string_view url) {
    if (url.empty()) {
        return false;
    }
    for (const std::string_view attribute : {std::string_view("href="), std::string_view("action=")}) {
        for (const char quote : {'"', '\''}) {
            const std::string target = std::string(attribute) + quote + std::string(url) + quote;
            if (html.find(target) != std::string_view::npos) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace browsersim
