#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "simjournal/linejournal.h"

namespace OQ {

// What the Direct2D context was asked to do (the last calls kept), and whether it is set
// up now. The lock guards the state; the journal locks itself.
class Direct2dRecord {
public:
    static Direct2dRecord& instance();

    void init(int dpi);
    void uninit();
    bool initialised() const;
    int dpi() const;
    std::vector<std::string> calls() const;
    std::size_t droppedCalls() const;
    void reset();

private:
    Direct2dRecord() = default;

    mutable std::mutex m_lock;
    bool m_initialised = false;
    int m_dpi = 0;
    simjournal::LineJournal m_calls;
};

}  // namespace OQ
