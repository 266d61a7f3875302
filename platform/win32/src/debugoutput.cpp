/*
 * Collects the texts passed to OutputDebugStringA in one shared, locked journal, which the sim
 * functions read back or empty.
 */
#include "debugoutput.h"

#include "win32/debugapi.h"
#include "win32/kernelsim.h"

namespace win32 {

DebugOutput& DebugOutput::instance() {
    static DebugOutput output;
    return output;
}

void DebugOutput::write(std::string text) {
    std::lock_guard lock(m_mutex);
    m_texts.push_back(std::move(text));
}

std::vector<std::string> DebugOutput::texts() const {
    std::lock_guard lock(m_mutex);
    return m_texts.toVector();
}

void DebugOutput::clear() {
    std::lock_guard lock(m_mutex);
    m_texts.clear();
}

namespace sim {

std::vector<std::string> debugOutput() { return DebugOutput::instance().texts(); }

void clearDebugOutput() { DebugOutput::instance().clear(); }

}  // namespace sim

}  // namespace win32

extern "C" void OutputDebugStringA(LPCSTR text) {
    // A null text is dropped here, because write takes a std::string and building one from a null
    // pointer is undefined.
    if (text != nullptr) {
        win32::DebugOutput::instance().write(text);
    }
}
