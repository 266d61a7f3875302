#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

#include "oq/sim.h"
#include "simjournal/boundedjournal.h"

namespace OQ {

// What the application object keeps besides windows and layouts: the system DPI, the
// keyboard focus, the numbered values and what the screen reader was asked to read.
// The lock guards these only.
class AppState {
public:
    static AppState& instance();

    int systemDpi() const;
    void setSystemDpi(int dpi);

    HVEXAWND focus() const;
    void setFocus(HVEXAWND window);

    DWORD value(UINT index) const;
    void setValue(UINT index, DWORD value);

    void announce(sim::Announcement announcement);
    std::vector<sim::Announcement> announcements() const;
    std::size_t droppedAnnouncements() const;

    void clear();

private:
    mutable std::mutex m_lock;
    int m_systemDpi = sim::DefaultSystemDpi;
    HVEXAWND m_focus = nullptr;
    std::map<UINT, DWORD> m_values;
    simjournal::BoundedJournal<sim::Announcement> m_announcements;
};

}  // namespace OQ
