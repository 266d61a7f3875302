/*
 * Declares the process-wide store behind the window-manager interface. The overrides and save
 * record windows and placements by name, while the simulation controls plant placements, read back
 * what was recorded and start afresh.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "pluginutils/izizur.h"
#include "pluginutils/sim.h"

namespace pluginutils {

// The window manager of the process: registered windows and saved placements, in
// memory. Any thread may call.
class WindowStore final : public IZizur {
public:
    static const std::shared_ptr<WindowStore>& instance();

    bool registerWindow(const std::wstring& name, HWND window) override;
    bool unregisterWindow(const std::wstring& name) override;
    bool loadWindowInfo(const std::wstring& name) override;
    bool hasSavedWindowInfo(const std::wstring& name) override;
    std::shared_ptr<IZizurWindowInfo> getWindowInfo(const std::wstring& name, const std::wstring& secondName,
                                                    int orientation) override;

    // Returns false and stores nothing for an empty name; otherwise replaces the placement and
    // counts the save.
    bool save(const std::wstring& name, const RECT& rect, IZizurWindowInfo::WindowState state);

    // For the simulation controls.
    void preload(const std::wstring& name, const RECT& rect, IZizurWindowInfo::WindowState state);
    std::optional<sim::WindowPlacement> saved(const std::wstring& name) const;
    std::size_t saveCount(const std::wstring& name) const;
    std::map<std::wstring, HWND> registered() const;
    void reset();

private:
    // Takes the mutex, so it must not be called with the mutex held.
    bool isSaved(const std::wstring& name) const;

    // Guards the three maps below; mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::map<std::wstring, HWND> m_windows;
    std::map<std::wstring, sim::WindowPlacement> m_placements;
    std::map<std::wstring, std::size_t> m_saveCounts;
};

}  // namespace pluginutils
