/*
 * Picks the singular or plural text by server count: 0 and 1 give the singular id, 2 and up the
 * plural.
 */
#include "signin/advancedsettings/manualserverchoicetext.h"

namespace {

constexpr UINT kDefaultServer = 186;
constexpr UINT kDefaultServers = 187;
constexpr UINT kListedServer = 188;
constexpr UINT kListedServers = 189;

}  // namespace

UINT DefaultServersTextId(std::size_t servers) { return servers > 1 ? kDefaultServers : kDefaultServer; }

UINT ListedServersTextId(std::size_t servers) { return servers > 1 ? kListedServers : kListedServer; }
