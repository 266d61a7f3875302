/*
 * Gives callers the process's one window store as the interface.
 */
#include "pluginutils/zizur.h"

#include "windowstore.h"

namespace pluginutils {

IZizur::~IZizur() = default;

std::shared_ptr<IZizur> Zizur::GetInterface() { return WindowStore::instance(); }

}  // namespace pluginutils
