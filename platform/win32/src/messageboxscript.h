#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "win32/sim.h"

namespace win32 {

// The message boxes shown, and the answers queued for the next ones.
class MessageBoxScript {
public:
    static MessageBoxScript& instance();

    // Records the box and gives its answer.
    int show(HWND owner, std::wstring text, std::wstring caption, UINT type);
    void queueAnswer(int answer);
    std::vector<sim::MessageBoxRecord> shown() const;
    std::size_t droppedShown() const;
    void reset();

private:
    MessageBoxScript() = default;

    mutable std::mutex m_mutex;
    std::deque<int> m_answers;
    simjournal::BoundedJournal<sim::MessageBoxRecord> m_shown;
};

// The box's default button: the one MB_DEFBUTTON2 or MB_DEFBUTTON3 names when the box has
// it, else the first; 0 for a type whose buttons are unknown.
int DefaultMessageBoxAnswer(UINT type);

}  // namespace win32
