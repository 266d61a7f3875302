#pragma once

#include <string>
#include <vector>

namespace QarnUnified::sim {

// Text for HTML content and attribute values: & < > " ' as character references.
std::string EscapeHtml(const std::string& text);
// Text for a script string in single quotes: backslash, quotes, < > & and line breaks
// as escapes, so that it can neither end the string nor the attribute around it.
std::string EscapeScriptString(const std::string& text);
// The template with "$1" to "$5" replaced by the escaped parts.
std::string FillTemplate(const std::string& format, const std::vector<std::string>& parts);

}  // namespace QarnUnified::sim
