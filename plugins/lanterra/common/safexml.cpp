#include "common/safexml.h"

#include <libxml/parser.h>
#include <libxml/xmlIO.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

namespace SafeXml {
namespace {

// No network, no diagnostics on stderr; substitution, DTD loading and the huge mode
// stay off.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// libxml2 keeps one loader for the process; the refusing one is put in place before the
// first document is parsed and stays.
void RefuseExternalEntities() {
    static std::once_flag installed;
    std::call_once(installed, [] { xmlSetExternalEntityLoader(RefuseExternalEntity); });
}

}  // namespace

void DocumentFreer::operator()(xmlDoc* document) const { xmlFreeDoc(document); }

Document ParseMemory(std::string_view text) {
    if (text.empty() || text.size() > MaxBytes) {
        return nullptr;
    }
    RefuseExternalEntities();
    return Document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions));
}

Document ParseFile(const std::string& path) {
    // A device or a pipe is never opened; a file that grows after the check is cut at one
    // byte over the limit, which the parse then refuses.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(MaxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ParseMemory(text);
}

std::string RootName(const Document& document) {
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    return root != nullptr ? reinterpret_cast<const char*>(root->name) : std::string();
}

std::string NodeText(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    if (content == nullptr) {
        return {};
    }
    std::string text(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

}  // namespace SafeXml
