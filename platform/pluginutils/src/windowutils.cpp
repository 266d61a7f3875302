#include "pluginutils/windowutils.h"

#include <atomic>

#include "journal.h"
#include "journaltext.h"

namespace pluginutils {
namespace {

std::atomic<bool> g_sessionEnding{false};

}  // namespace

void WindowUtils::setIsSessionEnding(bool ending) {
    Journal::instance().record("WindowUtils.setIsSessionEnding(" + BoolText(ending) + ")");
    g_sessionEnding = ending;
}

bool WindowUtils::isSessionEnding() { return g_sessionEnding; }

}  // namespace pluginutils
