#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "com/sim.h"
#include "com/taskbarlist.h"
#include "simjournal/linejournal.h"

namespace com {

// The shell's side of the task-bar buttons: what each window's button shows, the
// results the simulation sets, and the journal of the list objects' calls (the last
// ones kept). The lock guards the tables; the journal locks itself.
class TaskbarShell {
public:
    static TaskbarShell& instance();

    bool available() const;
    void setAvailable(bool available);
    HRESULT initResult() const;
    void setInitResult(HRESULT result);
    HRESULT overlayResult() const;
    void setOverlayResult(HRESULT result);

    HRESULT setOverlay(HWND window, HICON icon, const std::wstring& description);
    HRESULT addButtons(HWND window, std::vector<sim::ThumbnailButton> buttons);
    // Each button's fields that its mask names change, for the ids the toolbar holds.
    HRESULT updateButtons(HWND window, const std::vector<THUMBBUTTON>& buttons);
    std::optional<sim::TaskbarButtonState> button(HWND window) const;
    // Forgets what the window's button showed.
    void forget(HWND window);

    void record(std::string_view line);
    std::vector<std::string> journal() const;
    std::size_t droppedJournalLines() const;
    void clearJournal();

    void listMade();
    void listReleased();
    std::size_t liveLists() const;

    void reset();

private:
    TaskbarShell() = default;

    mutable std::mutex m_mutex;
    bool m_available = true;
    HRESULT m_initResult = S_OK;
    HRESULT m_overlayResult = S_OK;
    std::map<HWND, sim::TaskbarButtonState> m_buttons;
    simjournal::LineJournal m_journal;
    std::atomic<std::size_t> m_liveLists{0};
};

// A thumbnail button's fields as its record's mask gives them.
sim::ThumbnailButton ThumbnailButtonFrom(const THUMBBUTTON& button);
void UpdateThumbnailButton(const THUMBBUTTON& button, sim::ThumbnailButton& shown);

}  // namespace com
