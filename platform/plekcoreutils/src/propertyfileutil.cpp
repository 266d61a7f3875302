/*
 * Turns a property file or a text in memory into a sorted map. Both ways in go through parse,
 * which takes lines off the front of a view, trims them and copies keys and values into the map.
 * The views point into the caller's text, so nothing but those copies may outlive the parse.
 */
#include "plekcoreutils/propertyfileutil.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "plekcoreutils/fileutils.h"

namespace PlekCoreUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\f\v";

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Removes the first line from `text` and returns it without its line end. A carriage
// return and a line feed each end a line, so CR LF leaves an empty line between them,
// which the parser skips like any blank line.
std::string_view takeLine(std::string_view& text) {
    // Without a line end, find_first_of gives npos, and min turns that into the text's size, so
    // the last line is whole.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    // Skips the line end as well; min keeps the count within the text when the last line has none.
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

bool isComment(std::string_view line) { return line.empty() || line.front() == '#' || line.front() == '!'; }

std::string readFile(const std::string& path) {
    // Checked before opening, since opening a pipe for reading can block until a writer appears.
    if (!FileUtils::fileExists(path)) {
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

PropertyFileUtil::PropertyFileUtil(const std::string& path) : m_properties(parse(readFile(path))) {}

PropertyFileUtil::PropertyFileUtil(Properties properties) : m_properties(std::move(properties)) {}

PropertyFileUtil PropertyFileUtil::fromText(std::string_view text) { return PropertyFileUtil(parse(text)); }

std::string PropertyFileUtil::getValue(std::string_view key) const {
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? std::string() : found->second;
}

PropertyFileUtil::Properties PropertyFileUtil::parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    Properties properties;
    while (!text.empty()) {
        const std::string_view line = trim(takeLine(text));
        const std::size_t equals = line.find('=');
        // Comments are sorted out before the key is cut, so "#a=b" never becomes a key "#a".
        if (isComment(line) || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        if (key.empty()) {
            continue;
        }
        // Only the first '=' splits: " a = b=c " gives "a" and "b=c". insert_or_assign lets a
        // later line replace an earlier one, where insert would keep the first.
        properties.insert_or_assign(std::string(key), std::string(trim(line.substr(equals + 1))));
    }
    return properties;
}

}  // namespace PlekCoreUtils
