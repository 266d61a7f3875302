#pragma once
// zwv::ZEventHandler: the base of the caller's handlers, each handed to one operation of
// a web view. OnComplete is the completion report, code 0 for success; the library
// itself calls it only on an initialisation handler, always with code -1.

#include <string>

namespace zwv {

class ZEventHandler {
public:
    virtual void OnComplete(long code, std::string message) = 0;  // 0
    virtual ~ZEventHandler() = default;
};

}  // namespace zwv
