/*
 * Turns the configuration XML into a LocalConfig. The file and text readers differ only in how
 * they parse; both hand the document to one walk over the root's children, which passes each
 * matching element to ReadSetting. The result starts from the defaults, so a setting that is not
 * found keeps its default.
 */
#include "signin/networkwait/localconfig.h"

#include <libxml/tree.h>

#include "common/safexml.h"
#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/stringutils.h"

namespace {

bool HasName(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name)) != 0;
}

void ReadSetting(const xmlNode* element, LocalConfig& config) {
    std::string name;
    std::string value;
    // The attributes may come in either order, so both are collected before the pair is judged.
    for (const xmlAttr* attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
        const auto* node = reinterpret_cast<const xmlNode*>(attribute);
        if (HasName(node, "name")) {
            name = SafeXml::NodeText(node);
        } else if (HasName(node, "value")) {
            value = SafeXml::NodeText(node);
        }
    }
    // Only the value is compared without case: "sondrel" counts, but a setting named
    // "Last_Primary_Auth" does not. A later element with another value leaves the flag set,
    // whereas a later address replaces the earlier one.
    if (name == "last_primary_auth" && PlekCoreUtils::caseInsensitiveStringEquals(value, "Sondrel")) {
        config.lastSignInWasSondrel = true;
    } else if (name == "last_cas_lookup_url") {
        config.discoveryAddress = value;
    }
}

LocalConfig FromDocument(const SafeXml::Document& document) {
    LocalConfig config;
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr) {
        return config;
    }
    for (const xmlNode* child = root->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && HasName(child, "userConfig")) {
            ReadSetting(child, config);
        }
    }
    return config;
}

}  // namespace

std::string LocalConfigPath() {
    const std::string directory = PlekCoreUtils::FileUtils::getConfigDirectory();
    if (directory.empty()) {
        return {};
    }
    return directory + PlekCoreUtils::FileUtils::FileSeparator + "quelvoLocalConfig.xml";
}

LocalConfig ReadLocalConfig(const std::string& path) { return FromDocument(SafeXml::ParseFile(path)); }

LocalConfig ReadLocalConfigText(std::string_view text) { return FromDocument(SafeXml::ParseMemory(text)); }
