#include "text/formatpercents.h"

#include <algorithm>
#include <sstream>

namespace {

enum class TokenKind { Literal = 0, Placeholder = 1 };

struct FormatToken {
    TokenKind kind;
    std::wstring text;
};

// Splits the format into literal texts and placeholders. After a percent sign, a
// second one makes a literal "%" and an s a placeholder; any other character leaves the
// percent sign in the literal text that continues from it. The text after the last
// token is always a final literal, possibly empty.
std::vector<FormatToken> Tokenize(const std::wstring& format) {
    std::vector<FormatToken> tokens;
    std::size_t start = 0;
    bool afterPercent = false;
    for (std::size_t position = 0; position < format.size(); ++position) {
        const wchar_t character = format[position];
        if (!afterPercent) {
            if (character == L'%') {
                tokens.push_back({TokenKind::Literal, format.substr(start, position - start)});
                start = position;
                afterPercent = true;
            }
            continue;
        }
        afterPercent = false;
        if (character == L'%') {
            tokens.push_back({TokenKind::Literal, L"%"});
            start = position + 1;
        } else if (character == L's') {
            tokens.push_back({TokenKind::Placeholder, L"%s"});
            start = position + 1;
        }
    }
    tokens.push_back({TokenKind::Literal, format.substr(start)});
    return tokens;
}

}  // namespace

HRESULT FormatPercentS(std::wstring& output, const std::wstring& format,
                       const std::vector<std::wstring>& arguments) {
    const std::vector<FormatToken> tokens = Tokenize(format);
    const auto placeholders = std::count_if(tokens.begin(), tokens.end(), [](const FormatToken& token) {
        return token.kind == TokenKind::Placeholder;
    });
    if (static_cast<std::size_t>(placeholders) > arguments.size()) {
        return E_FAIL;
    }
    std::wostringstream text;
    auto argument = arguments.begin();
    for (const FormatToken& token : tokens) {
        text << (token.kind == TokenKind::Placeholder ? *argument++ : token.text);
    }
    output = text.str();
    return S_OK;
}
