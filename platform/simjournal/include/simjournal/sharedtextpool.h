#pragma once
// The texts that journal entries share (simjournal::BasicSharedText): one copy of each
// distinct text, with a count of the entries that hold it, for as long as one does. Any
// thread may share a text or let one go; the pool locks. It is never destroyed, so that a
// text let go at the exit of the process still finds it.

#include <atomic>
#include <cstddef>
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

    // One distinct text and how many entries hold it.
    struct Text {
        explicit Text(View view) : text(view) {}
        const String text;
        std::atomic<std::size_t> holders{1};
    };

    static SharedTextPool& instance() {
        static SharedTextPool* const pool = new SharedTextPool;
        return *pool;
    }

    // The copy of `text` that the entries holding it share, held once more; made when
    // none holds it.
    Text* share(View text) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_texts.find(text);
        if (found != m_texts.end()) {
            found->second->holders.fetch_add(1, std::memory_order_relaxed);
            return found->second;
        }
        Text* const made = new Text(text);
        m_texts.emplace(View(made->text), made);
        return made;
    }

    // One more holder of a text that a holder gives on.
    static void hold(Text* text) { text->holders.fetch_add(1, std::memory_order_relaxed); }

    // One holder fewer. The last holder lets go under the lock, where `share` alone adds
    // holders to a text, so that a text shared again meanwhile stays.
    void release(Text* text) {
        std::size_t holders = text->holders.load(std::memory_order_relaxed);
        while (holders > 1) {
            if (text->holders.compare_exchange_weak(holders, holders - 1, std::memory_order_acq_rel)) {
                return;
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            if (text->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) {
                return;
            }
            m_texts.erase(View(text->text));
        }
        delete text;
    }

    // How many distinct texts are held.
    std::size_t size() const {
        const std::lock_guard lock(m_mutex);
        return m_texts.size();
    }

private:
    SharedTextPool() = default;

    mutable std::mutex m_mutex;
    // Each key views the text its value holds.
    std::unordered_map<View, Text*> m_texts;
};

}  // namespace simjournal
