#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "win32/menusim.h"

namespace win32 {

// The simulated user's side of the pop-up menus: the scripts of the menus to come, the
// menu open now (one at a time, as on the original platform) and the menus shown (the
// last ones kept).
class PopupMenuSession {
public:
    static PopupMenuSession& instance();

    void queue(sim::PopupMenuScript script);
    std::size_t queued() const;
    // The next script; a default one (dismiss at once) when none is queued.
    sim::PopupMenuScript take();
    // Drops the script queued last; false when none is queued.
    bool withdrawLast();

    // False when a menu is open already.
    bool open(HMENU menu);
    void close();
    HMENU openMenu() const;
    // Moves the open menu's selection by `step` items, passing over separators and
    // wrapping around; from no selection, down starts at the first item and up at the
    // last. False when no menu is open.
    bool moveHighlight(int step);

    void record(const sim::ShownPopupMenu& shown);
    std::vector<sim::ShownPopupMenu> shown() const;
    // How many menus were shown since the last reset, kept or not.
    std::size_t shownCount() const;
    std::optional<sim::ShownPopupMenu> lastShown() const;
    std::size_t droppedShown() const;
    void reset();

private:
    PopupMenuSession() = default;

    mutable std::mutex m_mutex;
    std::deque<sim::PopupMenuScript> m_scripts;
    HMENU m_open = nullptr;
    simjournal::BoundedJournal<sim::ShownPopupMenu> m_shown;
};

}  // namespace win32
