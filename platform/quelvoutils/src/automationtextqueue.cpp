/*
 * Keeps texts under rising numbers, so that a number can travel in a message's LPARAM while the
 * text stays here. Put stores a text and returns its number, and Take hands the text out once.
 * Texts are wiped before their memory is given up, and one lock guards the map and the counter.
 */
#include "quelvoutils/automationtextqueue.h"

#include <utility>

#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {

AutomationTextQueue::~AutomationTextQueue() { Clear(); }

LPARAM AutomationTextQueue::Put(std::string text) {
    std::lock_guard lock(m_lock);
    const LPARAM number = m_nextNumber++;
    m_texts[number] = std::move(text);
    secureEraseString(text);  // a short text is copied, not moved
    // Each Put adds one entry, so dropping one is enough to get back to KeptTexts. This relies on
    // m_texts being ordered by number: its first entry is then the oldest.
    if (m_texts.size() > KeptTexts) {
        secureEraseString(m_texts.begin()->second);
        m_texts.erase(m_texts.begin());
    }
    return number;
}

// Gives nothing for a number that was never handed out, was already taken, or whose text was
// dropped by a later Put or by Clear.
std::optional<std::string> AutomationTextQueue::Take(LPARAM number) {
    std::lock_guard lock(m_lock);
    const auto found = m_texts.find(number);
    if (found == m_texts.end()) {
        return std::nullopt;
    }
    std::optional<std::string> text(std::move(found->second));
    // Moving a short text copies its characters, so the stored string is wiped before its entry
    // goes.
    secureEraseString(found->second);
    m_texts.erase(found);
    return text;
}

std::size_t AutomationTextQueue::Pending() const {
    std::lock_guard lock(m_lock);
    return m_texts.size();
}

void AutomationTextQueue::Clear() {
    std::lock_guard lock(m_lock);
    clearLocked();
}

// The caller holds m_lock; taking it again here would deadlock.
void AutomationTextQueue::clearLocked() {
    for (auto& entry : m_texts) {
        secureEraseString(entry.second);
    }
    m_texts.clear();
}

}  // namespace quelvoutils
