/*
 * Rewrites a command line for the transcript, with a bullet for each password character.
 * EchoedLine recognises the commands that carry a password by their leading words and asks the
 * caller's two tests about edits; Bullets masks a whole word, MaskedCommandLine only the password
 * inside a longer command line. Other lines come back unchanged.
 */
#include "echoedline.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "simulatedclient.h"

namespace {

constexpr std::string_view kBullet = "\u2022";
constexpr std::string_view kUserPass = "--userpass=";

// One bullet for each character of the UTF-8 text.
std::string Bullets(std::string_view text) {
    std::string bullets;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) are skipped, so a two-byte "é" gives one bullet.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            bullets += kBullet;
        }
    }
    return bullets;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithoutCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The "--userpass=" argument's password: what follows its first ':' up to the end of the
// argument (blanks inside double quotes belong to it), its quotes left as they are.
std::string MaskedCommandLine(const std::string& line) {
    std::string masked;
    std::string password;  // the run being masked
    const auto maskPassword = [&] {
        masked += Bullets(password);
        password.clear();
    };
    bool quoted = false;
    bool inUserPass = false;
    bool inPassword = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool blank = c == ' ' || c == '\t';
        // An argument starts at a non-blank after a blank, outside quotes; each start decides
        // afresh whether it is the one to mask.
        if (!quoted && !blank && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            inUserPass = StartsWithoutCase(std::string_view(line).substr(i), kUserPass);
            inPassword = false;
        }
        // Quotes and separating blanks are copied, but only a blank ends the password:
        // --userpass=ann:"a b"c becomes --userpass=ann:"•••"•.
        if (c == '"' || (!quoted && blank)) {
            maskPassword();
            quoted = c == '"' ? !quoted : quoted;
            inPassword = inPassword && c == '"';
            inUserPass = inUserPass && c == '"';
            masked += c;
        } else if (inPassword) {
            password += c;
        } else {
            // The first ':' is copied and starts the password; later ones are masked as part of
            // it.
            inPassword = inUserPass && c == ':';
            masked += c;
        }
    }
    // A password that runs to the end of the line is still pending here.
    maskPassword();
    return masked;
}

}  // namespace

std::string EchoedLine(const std::string& line, const PasswordEditTest& isPasswordEdit,
                       const PasswordEditTest& isPasswordElement) {
    // At most two words are split off; the third entry is the remaining text, blanks included.
    const std::vector<std::string> words = SplitCommandLine(line, 2);
    if (words.size() == 3 && words[0] == "type" && isPasswordEdit(words[1])) {
        return "type " + words[1] + " " + Bullets(words[2]);
    }
    const std::vector<std::string> typing = SplitCommandLine(line, 3);
    if (typing.size() == 4 && typing[0] == "element" && typing[1] == "type" && isPasswordElement(typing[2])) {
        return "element type " + typing[2] + " " + Bullets(typing[3]);
    }
    if (words.size() >= 2 && words[0] == "cmdline") {
        // 7 is the length of "cmdline"; everything up to there is echoed as typed.
        const std::size_t start = line.find("cmdline") + 7;
        return line.substr(0, start) + MaskedCommandLine(line.substr(start));
    }
    if (typing.size() == 4 && typing[0] == "proxyAnswer" && typing[1] == "ok") {
        return "proxyAnswer ok " + typing[2] + " " + Bullets(typing[3]);
    }
    return line;
}
