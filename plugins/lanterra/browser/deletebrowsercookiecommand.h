#pragma once
// "DeleteBrowserCookie": any plug-in of the process has the single-sign-on browser's
// cookies deleted. Its context's number "urls" is the address (pointer-sized) of the
// caller's std::vector<std::string> of addresses, which must live until the command
// returns: the command copies it and has the controller delete the remembered sites'
// cookies and those of the addresses on the UI thread. A context without "urls", or
// with 0, deletes nothing; after the controller is gone the command does nothing.

#include <memory>
#include <string>

#include "pluginutils/command.h"

class BrowserController;

class DeleteBrowserCookieCommand final : public pluginutils::Command {
public:
    explicit DeleteBrowserCookieCommand(std::weak_ptr<BrowserController> controller)
        : m_controller(std::move(controller)) {}

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return true; }
    std::string getName() const override;

private:
    std::weak_ptr<BrowserController> m_controller;
};
