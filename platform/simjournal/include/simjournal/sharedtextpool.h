#pragma once
// The texts that journal entries share (simjournal::BasicSharedText): one copy of each
// distinct text, for as long as an entry holds it. Any thread may share a text or let
// one go; the pool locks. It is never destroyed, so that a text let go at the exit of the
// process still finds it.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace simjournal {

template <class Char>
class SharedTextPool {
public:
    using String = std::basic_string<Char>;
    using View = std::basic_string_view<Char>;

    static SharedTextPool& instance() {
        static SharedTextPool* const pool = new SharedTextPool;
        return *pool;
    }

    // The copy of `text` that the entries holding it share; made when none holds it.
    std::shared_ptr<const String> share(View text) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_texts.find(text);
        if (found != m_texts.end()) {
            if (std::shared_ptr<const String> kept = found->second.lock()) {
                return kept;
            }
            // Its last holder let it go and waits for the lock to forget it.
            m_texts.erase(found);
        }
        std::shared_ptr<const String> made(new String(text), [this](const String* gone) { forget(gone); });
        m_texts.emplace(View(*made), made);
        return made;
    }

    // How many distinct texts are held.
    std::size_t size() const {
        const std::lock_guard lock(m_mutex);
        return m_texts.size();
    }

private:
    SharedTextPool() = default;

    // The last holder let the text go: its key goes unless a newer copy took its place.
    void forget(const String* gone) {
        {
            const std::lock_guard lock(m_mutex);
            const auto found = m_texts.find(View(*gone));
            if (found != m_texts.end() && found->first.data() == gone->data()) {
                m_texts.erase(found);
            }
        }
        delete gone;
    }

    mutable std::mutex m_mutex;
    // Each key views the text its value holds.
    std::unordered_map<View, std::weak_ptr<const String>> m_texts;
};

}  // namespace simjournal
