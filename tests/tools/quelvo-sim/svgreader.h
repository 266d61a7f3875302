#pragma once
// Reads a picture of the simulated desktop back with libxml2: each drawn item is a group
// with its kind, id and classes, holding the text it shows and its tooltip.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

namespace quelvosimtest {

struct DrawnItem {
    std::string kind;
    std::string id;
    std::string classes;
    std::string text;                 // the lines of its own text, joined by '\n'
    std::string title;                // its tooltip
    std::string x, y, width, height;  // its own box
    std::vector<DrawnItem> children;
};

inline std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

inline std::string Content(xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

inline bool Named(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

inline DrawnItem ReadItem(xmlNode* group) {
    DrawnItem item;
    item.kind = Attribute(group, "data-kind");
    item.id = Attribute(group, "data-id");
    item.classes = Attribute(group, "class");
    for (xmlNode* child = group->children; child != nullptr; child = child->next) {
        if (Named(child, "g")) {
            item.children.push_back(ReadItem(child));
        } else if (Named(child, "title")) {
            item.title = Content(child);
        } else if (Named(child, "rect") && item.x.empty()) {
            item.x = Attribute(child, "x");
            item.y = Attribute(child, "y");
            item.width = Attribute(child, "width");
            item.height = Attribute(child, "height");
        } else if (Named(child, "text")) {
            for (xmlNode* line = child->children; line != nullptr; line = line->next) {
                item.text += (item.text.empty() ? "" : "\n") + Content(line);
            }
        }
    }
    return item;
}

// The items drawn, bottom first; nothing when the text is no well-formed SVG document.
inline std::vector<DrawnItem> ReadPicture(const std::string& svg, bool* wellFormed = nullptr) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "picture.svg", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (wellFormed != nullptr) {
        *wellFormed = root != nullptr && Named(root, "svg");
    }
    std::vector<DrawnItem> items;
    for (xmlNode* child = root != nullptr ? root->children : nullptr; child != nullptr; child = child->next) {
        if (Named(child, "g")) {
            items.push_back(ReadItem(child));
        }
    }
    return items;
}

// The first item of that kind (and id, unless empty), depth first; an item of no kind
// when there is none.
inline DrawnItem FindDrawn(const std::vector<DrawnItem>& items, const std::string& kind,
                           const std::string& id = {}) {
    for (const DrawnItem& item : items) {
        if (item.kind == kind && (id.empty() || item.id == id)) {
            return item;
        }
        if (DrawnItem found = FindDrawn(item.children, kind, id); !found.kind.empty()) {
            return found;
        }
    }
    return {};
}

inline bool IsDrawn(const std::vector<DrawnItem>& items, const std::string& kind,
                    const std::string& id = {}) {
    return !FindDrawn(items, kind, id).kind.empty();
}

inline bool HasClass(const DrawnItem& item, const std::string& name) {
    return (" " + item.classes + " ").find(" " + name + " ") != std::string::npos;
}

}  // namespace quelvosimtest
