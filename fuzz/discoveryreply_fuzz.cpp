// Feeds arbitrary bytes to the XML reader as a service-discovery reply, and reads what
// the network check reads (the root's name) and the text of every node, as any reader of
// the document may. Run with a memory limit: no entity is ever expanded, so no node's
// text may be longer than the reply (in UTF-8, from whatever encoding the reply
// declares), and a document type declaration gives no document.

#include <libxml/tree.h>

#include "common/safexml.h"
#include "fuzzinput.h"

namespace {

void CheckTexts(const xmlNode* node, std::size_t size) {
    for (; node != nullptr; node = node->next) {
        fuzzinput::Check(SafeXml::NodeText(node).size() <= fuzzinput::kMostBytesPerByte * size,
                         "no text is longer than the reply");
        for (const xmlAttr* attribute = node->type == XML_ELEMENT_NODE ? node->properties : nullptr;
             attribute != nullptr; attribute = attribute->next) {
            fuzzinput::Check(SafeXml::NodeText(reinterpret_cast<const xmlNode*>(attribute)).size() <=
                                 fuzzinput::kMostBytesPerByte * size,
                             "no value is longer than the reply");
        }
        CheckTexts(node->children, size);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = fuzzinput::Text(data, size);
    const SafeXml::Document document = SafeXml::ParseMemory(reply);
    const std::string root = SafeXml::RootName(document);
    if (!document) {
        fuzzinput::Check(root.empty(), "no document, no root");
        return 0;
    }
    fuzzinput::Check(document->intSubset == nullptr && document->extSubset == nullptr,
                     "a document declares no type");
    CheckTexts(xmlDocGetRootElement(document.get()), size);
    return 0;
}
