#pragma once
// Texts that the UI-automation command interpreter hands to their receivers in the
// process: sign-in data for a sign-in screen, a headset command for the headset's
// window. The interpreter puts a text in and posts the receiver the text's number in a
// window message; the receiver takes the text by that number, once, on the UI thread.
// No address of a buffer travels in a message and nothing is freed across owners: the
// queue owns each text until it is taken. Texts not taken are forgotten oldest first
// beyond KeptTexts, and every text the queue forgets or gives up is overwritten first.
// Any thread may call.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "win32/types.h"

namespace quelvoutils {

class AutomationTextQueue {
public:
    static constexpr std::size_t KeptTexts = 256;

    AutomationTextQueue() = default;
    ~AutomationTextQueue();
    AutomationTextQueue(const AutomationTextQueue&) = delete;
    AutomationTextQueue& operator=(const AutomationTextQueue&) = delete;

    // Keeps the text and gives its number (never 0). The queue wipes the copy it was
    // handed; the caller wipes copies of its own.
    LPARAM Put(std::string text);
    // The text of that number, once; nothing for a number that no text has (taken
    // already, forgotten, or never given).
    std::optional<std::string> Take(LPARAM number);
    // The texts put in and not yet taken.
    std::size_t Pending() const;
    // Forgets every text not taken.
    void Clear();

private:
    void clearLocked();

    mutable std::mutex m_lock;
    std::map<LPARAM, std::string> m_texts;  // by number, oldest first
    LPARAM m_nextNumber = 1;
};

}  // namespace quelvoutils
