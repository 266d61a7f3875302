/*
 * Turns base64 text into bytes, either bare or framed by BEGIN and END lines. The framed form
 * finds both lines, cuts out the text between them and gives it to the bare decoder. That decoder
 * first strips blanks and rejects foreign characters, then checks length and padding, so its bit
 * loop meets only valid characters. Failure is an empty optional, which differs from the empty
 * byte list that blank text gives.
 */
#include "base64text.h"

namespace crypt32::detail {

namespace {

constexpr std::string_view kBeginMark = "-----BEGIN ";
constexpr std::string_view kEndMark = "-----END ";
constexpr std::string_view kDashes = "-----";

// Maps a character to its six-bit value, 0 to 63, or -1 for one outside the alphabet. "=" gives -1
// as well, so callers must treat padding separately.
int SextetOf(char character) {
    if (character >= 'A' && character <= 'Z') {
        return character - 'A';
    }
    if (character >= 'a' && character <= 'z') {
        return character - 'a' + 26;
    }
    if (character >= '0' && character <= '9') {
        return character - '0' + 52;
    }
    if (character == '+') {
        return 62;
    }
    if (character == '/') {
        return 63;
    }
    return -1;
}

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// The characters without blanks; nothing when a character is neither base64, "=" nor
// blank.
std::optional<std::string> Compacted(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char character : text) {
        if (IsBlank(character)) {
            continue;
        }
        if (character != '=' && SextetOf(character) < 0) {
            return std::nullopt;
        }
        compact += character;
    }
    return compact;
}

// The line of `text` that starts at `start`, without its line break.
std::string_view LineAt(std::string_view text, std::size_t start) {
    const std::size_t end = text.find('\n', start);
    // On the last line `end` is npos, and passing it on as the length takes the rest of the text.
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    // Without this a line ending in CR LF would fail the closing-dashes test in IsMarkLine.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Whether the line is the mark, a label and the closing dashes.
bool IsMarkLine(std::string_view line, std::string_view mark) {
    // The strict comparison demands a label of at least one character: "-----BEGIN -----" is 16
    // long, exactly 11 + 5, and is refused.
    return line.size() > mark.size() + kDashes.size() && line.starts_with(mark) && line.ends_with(kDashes);
}

// Where the first line that is a mark line starts, from `from` on; npos when none.
std::size_t FindMarkLine(std::string_view text, std::string_view mark, std::size_t from) {
    // Looks only at line starts, so a mark in the middle of a line does not count.
    for (std::size_t start = from; start < text.size();) {
        if (IsMarkLine(LineAt(text, start), mark)) {
            return start;
        }
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text) {
    const std::optional<std::string> compact = Compacted(text);
    if (!compact || compact->size() % 4 != 0) {
        return std::nullopt;
    }
    const std::size_t padding = compact->ends_with("==") ? 2 : (compact->ends_with('=') ? 1 : 0);
    // Any "=" before the counted padding is an error: "====" has padding 2 but its first "=" is at
    // 0, below 4 - 2. Without any "=" find gives npos, which is never below.
    if (compact->find('=') < compact->size() - padding) {
        return std::nullopt;
    }
    std::vector<BYTE> bytes;
    bytes.reserve(compact->size() / 4 * 3);
    unsigned int bits = 0;
    int count = 0;
    // Each character adds six bits and a byte leaves once eight are waiting. "TQ==" gives 19 and
    // 16, so bits is 1232 with count 12; shifted right by 4 that is 77, the letter M, and the last
    // four bits are dropped. Older bits overflow out of the unsigned value harmlessly.
    for (std::size_t index = 0; index < compact->size() - padding; ++index) {
        bits = (bits << 6) | static_cast<unsigned int>(SextetOf((*compact)[index]));
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<BYTE>((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

std::optional<DecodedText> DecodeBase64WithHeader(std::string_view text) {
    const std::size_t begin = FindMarkLine(text, kBeginMark, 0);
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t bodyStart = text.find('\n', begin);
    if (bodyStart == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t end = FindMarkLine(text, kEndMark, bodyStart + 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // The END line starts at or after bodyStart + 1, so this length cannot go below zero; adjacent
    // mark lines give an empty body.
    std::optional<std::vector<BYTE>> bytes = DecodeBase64(text.substr(bodyStart + 1, end - bodyStart - 1));
    if (!bytes) {
        return std::nullopt;
    }
    return DecodedText{std::move(*bytes), begin};
}

}  // namespace crypt32::detail
