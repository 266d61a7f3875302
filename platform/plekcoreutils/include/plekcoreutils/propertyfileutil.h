#pragma once
// Reader of property files: a key-to-text lookup.
//
// Format (UTF-8 text; bytes are taken as they are, never validated):
// - Lines end at a line feed, a carriage return followed by a line feed, or a lone
//   carriage return; the last line needs no line end. A UTF-8 byte order mark at the
//   start of the text is skipped.
// - Spaces, tabs, form feeds and vertical tabs around a line are ignored. A line that is
//   then empty, or whose first character is '#' or '!', is a comment.
// - Any other line is key=value: the key is the text before the first '=', the value
//   the text after it, each without surrounding blanks; the value may contain '=' and
//   may be empty. A line without '=', or with an empty key, is ignored.
// - Keys are case-sensitive. When a key appears more than once, its last line wins.
// - There are no escape sequences and no continuation lines.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace PlekCoreUtils {

class PropertyFileUtil {
public:
    // Reads the file at `path`. A missing or unreadable path, or one that names no
    // regular file, gives a reader without properties.
    explicit PropertyFileUtil(const std::string& path);

    // Reads properties from text held in memory.
    static PropertyFileUtil fromText(std::string_view text);

    using Properties = std::map<std::string, std::string, std::less<>>;

    // The value of `key`, or the empty text when the key is not there.
    std::string getValue(std::string_view key) const;

    // Every key with its value, in key order.
    const Properties& values() const { return m_properties; }

private:
    explicit PropertyFileUtil(Properties properties);

    static Properties parse(std::string_view text);

    Properties m_properties;
};

}  // namespace PlekCoreUtils
