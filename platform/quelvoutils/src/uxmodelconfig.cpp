/*
 * Keeps the one-window setting in an atomic flag, so it can be set and read on different threads.
 */
#include <atomic>

#include "quelvoutils/configutils.h"

namespace quelvoutils::ConfigUtils {
namespace {

std::atomic<bool> g_oneWindow{false};

}  // namespace

void UXModelConfig::SetIsOneWindow(bool oneWindow) { g_oneWindow.store(oneWindow); }

bool UXModelConfig::IsOneWindow() { return g_oneWindow.load(); }

}  // namespace quelvoutils::ConfigUtils
