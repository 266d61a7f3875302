/*
 * Logs memory use at regular intervals. Starting sets a periodic timer whose callback writes one
 * log line per tick; stopping, which the destructor also does, ends it. Starting while running or
 * stopping while idle does nothing.
 */
#include "pluginutils/winmemorylogger.h"

#include <locale>
#include <sstream>

#include "journal.h"
#include "pluginutils/timerutils.h"
#include "workingset.h"

namespace pluginutils {
namespace {

constexpr int kMemoryLogLevel = 5;

}  // namespace

WinMemoryLogger::WinMemoryLogger(DWORD processId, IPluginRuntime* runtime, UINT periodMs)
    : m_processId(processId), m_logger(QuelvoLogger::CreateInstance(runtime)), m_periodMs(periodMs) {}

WinMemoryLogger::~WinMemoryLogger() { stop(); }

void WinMemoryLogger::start() {
    if (isRunning()) {
        return;
    }
    Journal::instance().record("WinMemoryLogger.start(" + std::to_string(m_processId) + ", " +
                               std::to_string(m_periodMs) + ")");
    // The callback holds the logger weakly, since a strong pointer would keep it alive and its
    // destructor could not run to end the timer. A shared_ptr must own the logger before start, or
    // each tick finds nothing to call.
    m_timerId = TimerUtils::SetTimer(
        [weak = weak_from_this()] {
            if (const auto logger = weak.lock()) {
                logger->logMemoryUse();
            }
        },
        m_periodMs, 1, true);
}

void WinMemoryLogger::stop() {
    if (!isRunning()) {
        return;
    }
    Journal::instance().record("WinMemoryLogger.stop()");
    TimerUtils::EndTimer(m_timerId);
    m_timerId = 0;
}

void WinMemoryLogger::logMemoryUse() const {
    // Checked first, so a disabled level costs neither the reading nor the text.
    if (!m_logger->isLevelEnabled(kMemoryLogLevel)) {
        return;
    }
    std::wostringstream text;
    // Keeps digit grouping out of the numbers: 12345, not 12,345.
    text.imbue(std::locale::classic());
    text << L"Memory usage of process " << m_processId << L": ";
    if (const auto kilobytes = WorkingSetKilobytes()) {
        text << L"working set " << *kilobytes << L" KB";
    } else {
        text << L"not available";
    }
    m_logger->log(kMemoryLogLevel, "pluginutils/winmemorylogger.cpp", __LINE__,
                  "pluginutils::WinMemoryLogger::logMemoryUse", text.str());
}

}  // namespace pluginutils
