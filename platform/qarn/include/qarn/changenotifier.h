#pragma once
// A notifier that calls its subscribers when what it watches changes. The framework
// delivers every notification on the UI thread.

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
