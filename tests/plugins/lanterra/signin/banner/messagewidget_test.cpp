// The message banner's controller over a recording banner view: the look of each kind,
// kinds without a look, and showing and hiding.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oq/skincolorutils.h"
#include "signin/banner/messagewidget.h"

namespace {

// Writes every call down as text, so a test compares names, arguments and order in one go with a
// vector of strings.
class RecordingBannerView final : public IMessageWidgetView {
public:
    void SetText(const std::wstring& text) override { calls.push_back("SetText(" + Narrow(text) + ")"); }
    void SetTextColor(const std::uint32_t& colour) override {
        // Keeps the low 16 bits, where the index the cases expect (66, 64, 65) sits; a difference
        // in the higher bits does not fail a test.
        calls.push_back("SetTextColor(" + std::to_string(colour & 0xFFFF) + ")");
    }
    void SetSecondaryText(const std::wstring& text) override {
        calls.push_back("SetSecondaryText(" + Narrow(text) + ")");
    }
    void SetBackground(std::shared_ptr<Resource::IResourceObject> picture) override {
        // The picture is used without a null check, so the controller has to pass a real one for
        // each kind that has a look.
        calls.push_back("SetBackground(" + std::to_string(picture->getImage().second) + ")");
    }
    void SetIcon(std::shared_ptr<Resource::IResourceObject> picture) override {
        calls.push_back("SetIcon(" + std::to_string(picture->getImage().second) + ")");
    }
    void Hide() override { calls.push_back("Hide"); }
    void Show() override { calls.push_back("Show"); }

    std::vector<std::string> calls;

private:
    // Cuts each wide character down to one char, which is right for ASCII such as L"msg" but would
    // garble other text.
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
};

TEST(MessageWidget, EachKindHasItsLookAndOthersChangeNothing) {
    struct Case {
        int kind;
        std::vector<std::string> calls;
    };
    // The order of the strings counts too. An empty second text still has to reach the view, as
    // "SetSecondaryText()", so that an earlier one would be replaced.
    const std::vector<Case> cases = {
        {0, {}},
        {1,
         {"SetIcon(22034)", "SetBackground(27068)", "SetTextColor(66)", "SetText(msg)",
          "SetSecondaryText()"}},
        {2,
         {"SetIcon(22033)", "SetBackground(22036)", "SetTextColor(64)", "SetText(msg)",
          "SetSecondaryText()"}},
        {3,
         {"SetIcon(27063)", "SetBackground(27064)", "SetTextColor(65)", "SetText(msg)",
          "SetSecondaryText()"}},
        {4, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        // A new view for each kind keeps the calls of one case out of the next.
        auto view = std::make_shared<RecordingBannerView>();
        const auto banner = MessageWidget::Create(view);
        // The cast lets the value 4 through, which has no look, so the controller must leave the
        // view untouched rather than pick a default.
        banner->ShowMessage(static_cast<IMessageWidget::MessageType>(test.kind), L"msg", L"");
        EXPECT_EQ(view->calls, test.calls);
    }
}

TEST(MessageWidget, ShowsAndHidesThroughItsView) {
    EXPECT_EQ(MessageWidget::Create(nullptr), nullptr);
    auto view = std::make_shared<RecordingBannerView>();
    const auto banner = MessageWidget::Create(view);
    banner->ShowAndAnnounce();
    banner->HideMessage();
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Show", "Hide"}));
}

}  // namespace
