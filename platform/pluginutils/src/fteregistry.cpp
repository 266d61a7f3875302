/*
 * Holds the known marks, the current tour and the index of its next mark, along with a state that
 * mirrors them by name for the simulation. Setting up fills the tour, each step shows one mark,
 * and closing moves the index to the end.
 */
#include "fteregistry.h"

#include <algorithm>
#include <utility>

namespace pluginutils {
namespace {

// Empty when the mark has no target or the target gives no rectangle; the mark is still shown,
// without a position.
std::optional<RECT> TargetRect(const FTEMetaData& mark) {
    if (!mark.target) {
        return std::nullopt;
    }
    const std::shared_ptr<RECT> rect = mark.target->GetTargetRect();
    if (!rect) {
        return std::nullopt;
    }
    return *rect;
}

}  // namespace

FteRegistry& FteRegistry::instance() {
    static FteRegistry registry;
    return registry;
}

void FteRegistry::init(std::vector<std::shared_ptr<FTEMetaData>> marks, std::wstring nextText,
                       std::wstring gotItText, std::wstring skipText, bool rightToLeft) {
    // Nulls go first, because the later loops and searches read each mark without a check. The
    // list of marks already shown is kept; only reset clears it.
    std::erase(marks, nullptr);
    std::lock_guard lock(m_mutex);
    m_known = std::move(marks);
    m_tour.clear();
    m_next = 0;
    m_state.known.clear();
    for (const auto& mark : m_known) {
        m_state.known.push_back(mark->name);
    }
    m_state.nextText = std::move(nextText);
    m_state.gotItText = std::move(gotItText);
    m_state.skipText = std::move(skipText);
    m_state.rightToLeft = rightToLeft;
    m_state.tour.clear();
    m_state.showing.reset();
}

std::shared_ptr<FTEMetaData> FteRegistry::find(const std::wstring& name) const {
    std::lock_guard lock(m_mutex);
    // When two marks share a name, the first one is found.
    const auto found = std::find_if(m_known.begin(), m_known.end(),
                                    [&name](const auto& mark) { return mark->name == name; });
    return found == m_known.end() ? nullptr : *found;
}

void FteRegistry::setUp(std::vector<std::shared_ptr<FTEMetaData>> tour) {
    std::erase(tour, nullptr);
    std::lock_guard lock(m_mutex);
    m_tour = std::move(tour);
    m_next = 0;
    m_state.tour.clear();
    for (const auto& mark : m_tour) {
        m_state.tour.push_back(mark->name);
    }
    m_state.showing.reset();
}

std::optional<std::wstring> FteRegistry::showNext() {
    std::shared_ptr<FTEMetaData> mark;
    {
        std::lock_guard lock(m_mutex);
        if (m_next >= m_tour.size()) {
            m_state.showing.reset();
            return std::nullopt;
        }
        // The index moves on under the lock, so two callers cannot take the same mark. In a tour
        // of two, the first two calls return marks and the third finds index 2, clears what is
        // showing and returns nothing.
        mark = m_tour[m_next++];
    }
    // Calls the target's own code, which may use this registry again, so the lock is released
    // before and taken anew after.
    const std::optional<RECT> target = TargetRect(*mark);
    std::lock_guard lock(m_mutex);
    m_state.shown.push_back(sim::FteShownMark{mark->name, mark->id, mark->text, mark->placement, target});
    m_state.showing = mark->name;
    return mark->name;
}

bool FteRegistry::close() {
    std::lock_guard lock(m_mutex);
    const bool wasShowing = m_state.showing.has_value();
    m_state.showing.reset();
    // With the index at the end, a later showNext returns nothing until a new tour is set up.
    m_next = m_tour.size();
    return wasShowing;
}

bool FteRegistry::isShowing() const {
    std::lock_guard lock(m_mutex);
    return m_state.showing.has_value();
}

sim::FteState FteRegistry::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

void FteRegistry::reset() {
    std::lock_guard lock(m_mutex);
    m_known.clear();
    m_tour.clear();
    m_next = 0;
    m_state = sim::FteState{};
}

}  // namespace pluginutils
