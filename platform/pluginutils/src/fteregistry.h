#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "pluginutils/ftemanagersim.h"
#include "pluginutils/ftemetadata.h"

namespace pluginutils {

// What the coach-mark manager knows and shows. The lock guards the state only; a
// target's rectangle is asked for without it.
class FteRegistry {
public:
    static FteRegistry& instance();

    void init(std::vector<std::shared_ptr<FTEMetaData>> marks, std::wstring nextText, std::wstring gotItText,
              std::wstring skipText, bool rightToLeft);
    std::shared_ptr<FTEMetaData> find(const std::wstring& name) const;
    void setUp(std::vector<std::shared_ptr<FTEMetaData>> tour);
    // Shows the next coach mark of the tour; returns its name, or nothing when the tour
    // has ended.
    std::optional<std::wstring> showNext();
    // Ends the tour; false when no coach mark was shown.
    bool close();
    bool isShowing() const;
    sim::FteState state() const;
    void reset();

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<FTEMetaData>> m_known;
    std::vector<std::shared_ptr<FTEMetaData>> m_tour;
    std::size_t m_next = 0;
    sim::FteState m_state;
};

}  // namespace pluginutils
