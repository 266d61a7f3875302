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
// stay off (a document type declaration stops the parse in any case).
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// libxml2 keeps one loader for the process; the refusing one is put in place before the
// first document is parsed and stays.
void RefuseExternalEntities() {
    static std::once_flag installed;
    std::call_once(installed, [] { xmlSetExternalEntityLoader(RefuseExternalEntity); });
}

struct ParserContextFreer {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
using ParserContext = std::unique_ptr<xmlParserCtxt, ParserContextFreer>;

// Called where "<!DOCTYPE" and its name have been read, before its internal subset: the
// parse ends there, and the text is marked refused.
void StopAtDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    *static_cast<bool*>(parser->_private) = true;
    xmlStopParser(parser);
}

}  // namespace

void DocumentFreer::operator()(xmlDoc* document) const { xmlFreeDoc(document); }

Document ParseMemory(std::string_view text) {
    if (text.empty() || text.size() > MaxBytes) {
        return nullptr;
    }
    RefuseExternalEntities();
    const ParserContext context(xmlNewParserCtxt());
    if (!context) {
        return nullptr;
    }
    bool declaresType = false;
    context->_private = &declaresType;
    context->sax->internalSubset = StopAtDocumentType;
    Document document(xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()), nullptr,
                                        nullptr, kParseOptions));
    if (declaresType || (document && document->intSubset != nullptr)) {
        return nullptr;
    }
    return document;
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
