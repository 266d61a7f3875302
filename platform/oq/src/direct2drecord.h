#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace OQ {

// What the Direct2D context was asked to do, and whether it is set up now.
class Direct2dRecord {
public:
    static Direct2dRecord& instance();

    void init(int dpi);
    void uninit();
    bool initialised() const;
    int dpi() const;
    std::vector<std::string> calls() const;
    void reset();

private:
    Direct2dRecord() = default;

    mutable std::mutex m_lock;
    bool m_initialised = false;
    int m_dpi = 0;
    std::vector<std::string> m_calls;
};

}  // namespace OQ
