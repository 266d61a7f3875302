/*
 * Turns the set of origins into one "+"-delimited text and back; reading into a set drops
 * duplicates and sorts, so stored order is lost.
 */
#include "browser/cookieurllist.h"

#include <vector>

#include "quelvoutils/stringutils.h"

std::string CookieUrlsText(const std::set<std::string>& origins) {
    std::string text;
    for (const std::string& origin : origins) {
        text += origin + "+";
    }
    return quelvoutils::trim(text);
}

std::set<std::string> ParseCookieUrls(std::string_view text) {
    const std::vector<std::string> pieces = quelvoutils::split(text, "+");
    return {pieces.begin(), pieces.end()};
}
