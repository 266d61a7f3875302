#pragma once
// The browser controller's view of the addresses it is sent to: the origin it remembers
// for each (so that its cookies can be deleted later) and the part of an address that a
// log line may show. Pure functions over texts.

#include <string>
#include <string_view>

// The scheme, "://", host and port of the address exactly as written, without user
// information, path, query or fragment: the text up to the first "/", "?" or "#" after
// "://". An address without "://" gives the text before its first "/" from the third
// character on.
std::string OriginOfUrl(std::string_view url);

// Whether the origin can be kept in the stored list, whose items end with "+": an origin
// that holds a "+" itself cannot.
bool IsStorableOrigin(std::string_view origin);

// What a log line shows of an address: its scheme, host and port ("https://host:8443");
// for an address without "//" after its scheme, the scheme and ":" ("about:"); nothing
// for a text that does not begin with a scheme.
// Queries and paths may carry codes and tokens, and logs leave the machine.
std::string UrlForLog(std::string_view url);
std::wstring UrlForLog(std::wstring_view url);
