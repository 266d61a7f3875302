/*
 * Finds an element by number, depth first, testing each element before its children and the
 * templates in order. Ids are not compared. The result points into the given layout and holds only
 * while that layout lives unchanged.
 */
#include "layoutelement.h"

namespace OQ {

namespace {

const LayoutElement* FindBelow(const LayoutElement& element, UINT number) {
    if (element.number == number) {
        return &element;
    }
    for (const LayoutElement& child : element.children) {
        if (const LayoutElement* found = FindBelow(child, number)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const LayoutElement* FindLayoutElement(const Layout& layout, UINT number) {
    for (const LayoutElement& element : layout) {
        if (const LayoutElement* found = FindBelow(element, number)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace OQ
