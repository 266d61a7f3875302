#pragma once
// zwv::ZEventSink: the base of the caller's sinks, which a web view tells of what its
// browser reports (AddObserver). The library reaches a sink only through a weak
// reference; its raw pointer is its identity towards the back end.

namespace zwv {

class ZEventSink {
public:
    // 0: the library never calls it.
    virtual void Reserved0() = 0;
    virtual ~ZEventSink() = default;
};

}  // namespace zwv
