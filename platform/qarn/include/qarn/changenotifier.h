#pragma once
// A notifier that calls its subscribers when what it watches changes. The framework
// calls them on the thread that makes the change, which may be any thread: a
// subscriber that touches windows or shared state moves its work to the UI thread
// itself.

#include <functional>
#include <memory>

#include "qarn/connection.h"

namespace QarnUnified {

class ChangeNotifier {
public:
    virtual ~ChangeNotifier();
    virtual std::weak_ptr<Connection> connect(std::function<void()> callback) = 0;
};

}  // namespace QarnUnified
