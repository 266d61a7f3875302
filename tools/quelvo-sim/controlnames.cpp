/*
 * Turns a control into a short name and such a name back into the control, each time over a fresh
 * snapshot of the window's elements. ControlName and FindNamedControl both count through
 * VisibleControls, so that N means the same position in either direction. That list rests on
 * VisibleAmong, which climbs from an element through its parents. A name with N holds only while
 * the visible controls of its id stay the same, since N is a position and not an identity.
 */
#include "controlnames.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "oq/vexaapi.h"
#include "wholenumber.h"

namespace {

constexpr const char* kNaming =
    "a control is named by its id (a whole number above 0), or ID.N for the Nth of "
    "several visible ones";

// The visible controls of that id below the window's own, in the window's order.
std::vector<HVEXAWND> VisibleControls(const std::vector<OQ::sim::ElementSnapshot>& elements, UINT id) {
    std::vector<HVEXAWND> controls;
    // Index 0 is the window itself, so the search starts after it; passing true leaves out
    // whatever stands around the window.
    for (std::size_t index = 1; index < elements.size(); ++index) {
        if (ControlIdOf(elements[index]) == id && VisibleAmong(elements, index, true)) {
            controls.push_back(elements[index].handle);
        }
    }
    return controls;
}

std::optional<UINT> IdOf(const std::string& text) {
    const std::optional<std::uint64_t> id = WholeNumber<std::uint64_t>(text);
    // The upper limit lets the id survive the cast to int that vexaGetDlgItem needs.
    if (!id || *id == 0 || *id > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<UINT>(*id);
}

}  // namespace

bool VisibleAmong(const std::vector<OQ::sim::ElementSnapshot>& elements, std::size_t index,
                  bool shownAround) {
    std::size_t current = index;
    // The bound on the steps ends the climb even if the parents form a loop, which then counts as
    // not visible.
    for (std::size_t step = 0; step <= elements.size(); ++step) {
        if (!elements[current].visible) {
            return false;
        }
        const HVEXAWND parent = elements[current].parent;
        const auto around = std::find_if(elements.begin(), elements.end(), [parent](const auto& element) {
            return parent != nullptr && element.handle == parent;
        });
        if (around == elements.end()) {
            return shownAround;
        }
        current = static_cast<std::size_t>(around - elements.begin());
    }
    return false;
}

UINT ControlIdOf(const OQ::sim::ElementSnapshot& element) {
    return element.id != 0 ? element.id : element.number;
}

std::string ControlName(HVEXAWND window, HVEXAWND control) {
    const std::vector<OQ::sim::ElementSnapshot> elements = OQ::sim::elements(window);
    const auto element = std::find_if(elements.begin(), elements.end(), [control](const auto& candidate) {
        return candidate.handle == control;
    });
    if (element == elements.end()) {
        return {};
    }
    const UINT id = ControlIdOf(*element);
    const std::vector<HVEXAWND> visible = VisibleControls(elements, id);
    const auto position = std::find(visible.begin(), visible.end(), control);
    // The suffix appears only when the control is one of at least two visible ones of its id.
    if (visible.size() < 2 || position == visible.end()) {
        return std::to_string(id);
    }
    return std::to_string(id) + "." + std::to_string(position - visible.begin() + 1);
}

HVEXAWND FindNamedControl(HVEXAWND window, const std::string& name, std::string& problem) {
    const std::size_t dot = name.find('.');
    const std::optional<UINT> id = IdOf(name.substr(0, dot));
    // A plain id counts as ordinal 1; "20569.2" gives id 20569 and ordinal 2, hence visible[1]
    // below.
    const std::optional<UINT> ordinal =
        dot == std::string::npos ? std::optional<UINT>(1) : IdOf(name.substr(dot + 1));
    if (!id || !ordinal) {
        problem = kNaming;
        return nullptr;
    }
    const std::vector<HVEXAWND> visible = VisibleControls(OQ::sim::elements(window), *id);
    HVEXAWND control = nullptr;
    if (*ordinal <= visible.size()) {
        control = visible[*ordinal - 1];
    } else if (dot == std::string::npos) {
        // Only a plain id falls back to a hidden control; an N past the last visible one gives
        // null and leaves `problem` as it was.
        control = vexaGetDlgItem(window, static_cast<int>(*id));
    }
    return control;
}
