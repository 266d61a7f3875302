#pragma once
// One subscription to a change notifier. Subscribers hold it as a weak reference.

namespace QarnUnified {

class Connection {
public:
    virtual ~Connection();
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
};

}  // namespace QarnUnified
