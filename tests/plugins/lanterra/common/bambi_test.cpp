#include "common/bambi.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/sim.h"
#include "support/simdesktoptest.h"

namespace {

class BambiTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_bambi = std::make_unique<Bambi>(&m_host);
        // The host answers through the broker's own event interface.
        m_host.attachPlugin(m_bambi.get());
    }
    void TearDown() override {
        m_host.detachPlugin();
        m_bambi.reset();
        EXPECT_EQ(m_host.referenceCount(), 0u);
        SimDesktopTest::TearDown();
    }

    // A request whose callback records the answers it receives under a tag.
    MessageBoxRequest Request(int tag) {
        MessageBoxRequest request;
        request.callback = [this, tag](MESSAGE_RET_CODES code) {
            m_answers.push_back({tag, code});
        };
        request.descriptor.title = com::Bstr(L"Quelvo");
        request.descriptor.kind = 3;
        return request;
    }

    struct Answer {
        int tag;
        MESSAGE_RET_CODES code;
        bool operator==(const Answer&) const = default;
    };

    host::sim::SimHost m_host;
    std::unique_ptr<Bambi> m_bambi;
    std::vector<Answer> m_answers;
};

TEST_F(BambiTest, ShowsTheBoxThroughTheHostWithTheAnswerComingLater) {
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    MessageBoxRequest request = Request(1);
    request.ownerWindow = owner;
    request.flag = true;
    m_bambi->ShowMessageBox(7, request);

    ASSERT_EQ(m_host.messageBoxes().size(), 1u);
    const host::sim::MessageBox& box = m_host.messageBoxes()[0];
    EXPECT_EQ(box.boxId, 7u);
    EXPECT_EQ(box.parent, owner);
    EXPECT_TRUE(box.flag);
    EXPECT_TRUE(box.answerByEvent);
    EXPECT_EQ(box.descriptor.title.View(), L"Quelvo");
    EXPECT_EQ(box.descriptor.kind, 3);
    EXPECT_TRUE(m_answers.empty());

    EXPECT_EQ(m_host.answerMessageBox(7, 12), S_OK);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 12}}));
}

TEST_F(BambiTest, EachCallbackRunsAtMostOnce) {
    m_bambi->ShowMessageBox(7, Request(1));
    EXPECT_EQ(m_bambi->OnMessageBoxResult(7, 2), S_OK);
    EXPECT_EQ(m_bambi->OnMessageBoxResult(7, 2), S_OK);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 2}}));
}

TEST_F(BambiTest, OnlyTheLastCallbackForAnIdRuns) {
    m_bambi->ShowMessageBox(7, Request(1));
    m_bambi->ShowMessageBox(7, Request(2));
    m_bambi->OnMessageBoxResult(7, 8);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{2, 8}}));
}

TEST_F(BambiTest, AnswersWithoutAStoredCallbackRunNothing) {
    MessageBoxRequest silent = Request(1);
    silent.callback = nullptr;
    m_bambi->ShowMessageBox(3, silent);
    m_bambi->ShowMessageBox(4, Request(4));
    m_bambi->RemoveCallback(4);

    EXPECT_EQ(m_bambi->OnMessageBoxResult(3, 2), S_OK);
    EXPECT_EQ(m_bambi->OnMessageBoxResult(4, 2), S_OK);
    EXPECT_EQ(m_bambi->OnMessageBoxResult(99, 2), S_OK);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_EQ(m_host.messageBoxes().size(), 2u);
}

TEST_F(BambiTest, ClosingKeepsTheCallbackForTheAnswerThatFollows) {
    m_bambi->ShowMessageBox(5, Request(1));
    EXPECT_EQ(m_bambi->CloseMessageBox(5, 2), S_OK);
    EXPECT_EQ(m_host.callTexts().back(), "IMessageBoxHost.CloseMessageBox(5, 2)");
    EXPECT_TRUE(m_answers.empty());
    m_bambi->OnMessageBoxResult(5, 2);
    m_bambi->OnMessageBoxResult(5, 2);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 2}}));
}

TEST_F(BambiTest, AnAnswerReportedDuringTheShowCallArrives) {
    m_host.setAnswerDuringShow(91);
    m_bambi->ShowMessageBox(6, Request(1));
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 91}}));
    m_bambi->OnMessageBoxResult(6, 92);
    EXPECT_EQ(m_answers.size(), 1u);
}

TEST_F(BambiTest, ABoxTheHostCannotShowForgetsItsCallback) {
    m_bambi->ShowMessageBox(8, Request(1));  // shown: its callback waits
    m_host.setShowMessageBoxResult(E_FAIL);
    m_bambi->ShowMessageBox(9, Request(2));
    MessageBoxRequest silent = Request(3);
    silent.callback = nullptr;
    m_bambi->ShowMessageBox(8, silent);  // fails, but stored nothing of its own

    m_bambi->OnMessageBoxResult(9, 2);
    m_bambi->OnMessageBoxResult(8, 7);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 7}}));
}

TEST_F(BambiTest, ACallbackMayShowANewBoxUnderItsOwnId) {
    MessageBoxRequest request = Request(1);
    request.callback = [this](MESSAGE_RET_CODES code) {
        m_answers.push_back({1, code});
        m_bambi->ShowMessageBox(7, Request(2));
    };
    m_bambi->ShowMessageBox(7, request);
    m_bambi->OnMessageBoxResult(7, 2);
    m_bambi->OnMessageBoxResult(7, 8);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 2}, {2, 8}}));
}

TEST_F(BambiTest, CountsNoReferencesAndAnswersOnlyItsEventInterface) {
    EXPECT_EQ(m_bambi->AddRef(), 0u);
    EXPECT_EQ(m_bambi->Release(), 0u);
    void* events = nullptr;
    EXPECT_EQ(m_bambi->QueryInterface(IQuelvoMessageBoxEvents::iid, &events), S_OK);
    EXPECT_EQ(events, static_cast<IQuelvoMessageBoxEvents*>(m_bambi.get()));
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(m_bambi->QueryInterface(IMessageBoxHost::iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
}

TEST_F(BambiTest, HoldsOneHostReferenceForItsLife) {
    EXPECT_EQ(m_host.referenceCount(), 1u);
    m_bambi.reset();
    EXPECT_EQ(m_host.referenceCount(), 0u);
}

}  // namespace
