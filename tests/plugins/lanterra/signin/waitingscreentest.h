#pragma once
// The waiting screens' tests: the prompts' set-up (the simulated host, the library's
// layout and strings, the hub window's sign-in frame as the views' parent), the hub
// window shown so that the user can click on it, and the contact service and the
// resource loader that the screen factory functions also take.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "oq/sim.h"
#include "prompttest.h"
#include "qarn/simcontactservice.h"
#include "quelvoutils/fileutils.h"
#include "text/lifecycleresourceloader.h"
#include "win32/window.h"

namespace waitingscreentest {

class WaitingScreenTest : public prompttest::PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        ::ShowWindow(frameWindow, SW_SHOW);
        inputs.contact = contact;
        inputs.resourceLoader = std::make_shared<LifecycleResourceLoader>(TestModule(), &host);
    }

    // The element of that number in the window `root` or below it, as the library
    // shows it; a failure when there is none.
    static OQ::sim::ElementSnapshot Element(HVEXAWND root, UINT number) {
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(root)) {
            if (element.number == number) {
                return element;
            }
        }
        ADD_FAILURE() << "no element " << number;
        return {};
    }
    // Parents of which a view makes no window: none, a frame without a window, and a
    // parent of another kind.
    static std::vector<std::shared_ptr<IVisualWindow>> ParentsWithoutAWindow() {
        class OtherParent final : public IVisualWindow {};
        return {nullptr, std::make_shared<VexaWindowHandle>(nullptr), std::make_shared<OtherParent>()};
    }
    // The user's 128-pixel avatar, with these bytes or without data.
    void SetPhoto(std::optional<std::vector<unsigned char>> bytes,
                  QarnUnified::PhotoFileTypeEnum::PhotoFileType type) {
        contact->setPhoto(quelvoutils::FileUtils::getLargeAvatar128Identifier(),
                          std::make_shared<QarnUnified::sim::SimPhoto>(std::move(bytes), type));
    }

    std::shared_ptr<QarnUnified::sim::SimContactService> contact =
        std::make_shared<QarnUnified::sim::SimContactService>();
};

}  // namespace waitingscreentest
