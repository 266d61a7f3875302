/*
 * Exercises the message-box broker against a simulated host. Showing a box hands the request to
 * the host and keeps its callback under the box id; the answer comes back later through
 * OnMessageBoxResult, called by the test or by the host simulation, and uses that callback up. The
 * fixture's callbacks record tag and code pairs, so a test compares the whole history of answers
 * at once. Further tests cover interface queries with and without an owning object, and a scripted
 * host that answers from inside the show call.
 */
#include "common/bambi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/quelvoplugin.h"
#include "host/sim.h"
#include "support/simdesktoptest.h"

namespace {

// The broker gets the simulated host twice, as message-box host and as runtime for its log lines,
// and null in between for the owner.
class BambiTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_bambi = std::make_unique<Bambi>(&m_host, nullptr, &m_host);
        // The host answers through the broker's own event interface.
        m_host.attachPlugin(m_bambi.get());
    }
    // The host is detached first because it keeps a pointer to the broker that the reset destroys.
    // The count must then be zero, so a host reference the broker failed to give back fails the
    // test that leaked it.
    void TearDown() override {
        m_host.detachPlugin();
        m_bambi.reset();
        EXPECT_EQ(m_host.referenceCount(), 0u);
        SimDesktopTest::TearDown();
    }

    // A request whose callback records the answers it receives under a tag.
    MessageBoxRequest Request(int tag) {
        // The callback captures the fixture, so it may run only while m_answers is alive; TearDown
        // destroys the broker and its stored callbacks before that.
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
        // Lets EXPECT_EQ compare whole vectors of answers, order included.
        bool operator==(const Answer&) const = default;
    };

    host::sim::SimHost m_host;
    std::unique_ptr<Bambi> m_bambi;
    std::vector<Answer> m_answers;
};

// The host hears of a callback's exception only as the result of its answer.
TEST_F(BambiTest, AnExceptionOfTheCallbackStopsAtTheBroker) {
    MessageBoxRequest request = Request(1);
    // Replaces the recording callback with one that throws, so nothing reaches m_answers here.
    request.callback = [](MESSAGE_RET_CODES) {
        throw std::runtime_error("the prompt is gone");
    };
    m_bambi->ShowMessageBox(4, request);
    EXPECT_EQ(m_bambi->OnMessageBoxResult(4, 2), E_FAIL);
    // Searches all lines, so other lines the host has logged do not matter.
    EXPECT_TRUE(std::any_of(m_host.logLines().begin(), m_host.logLines().end(), [](const auto& line) {
        return line.text == L"Bambi::OnMessageBoxResult failed with E_FAIL: the prompt is gone";
    }));
    // The throw does not put the callback back: a second answer finds nothing under id 4 and
    // succeeds.
    EXPECT_EQ(m_bambi->OnMessageBoxResult(4, 2), S_OK);  // it ran once
}

TEST_F(BambiTest, ShowsTheBoxThroughTheHostWithTheAnswerComingLater) {
    // The handle stands for no real window; the test only checks that the same value reaches the
    // host.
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
    // The show call has returned, yet no callback has run: the answer is still to come as an
    // event.
    EXPECT_TRUE(m_answers.empty());

    // Code 12 goes from the host through the attached event interface to the broker, which runs
    // the callback with tag 1.
    EXPECT_EQ(m_host.answerMessageBox(7, 12), S_OK);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 12}}));
}

// The first answer takes the callback out. The second is no error: it returns S_OK and runs
// nothing.
TEST_F(BambiTest, EachCallbackRunsAtMostOnce) {
    m_bambi->ShowMessageBox(7, Request(1));
    EXPECT_EQ(m_bambi->OnMessageBoxResult(7, 2), S_OK);
    EXPECT_EQ(m_bambi->OnMessageBoxResult(7, 2), S_OK);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 2}}));
}

// The second show under id 7 replaces the stored callback, so tag 1 is dropped without being told
// and code 8 goes to tag 2.
TEST_F(BambiTest, OnlyTheLastCallbackForAnIdRuns) {
    m_bambi->ShowMessageBox(7, Request(1));
    m_bambi->ShowMessageBox(7, Request(2));
    m_bambi->OnMessageBoxResult(7, 8);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{2, 8}}));
}

// Covers three ways to have no callback: box 3 was shown without one, box 4 had its callback
// removed, and 99 was never shown. Each answer still returns S_OK.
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
    // Boxes 3 and 4 both reached the host, so a request without a callback is shown like any
    // other.
    EXPECT_EQ(m_host.messageBoxes().size(), 2u);
}

// Closing only passes the id and code on to the host. The callback must stay stored, because the
// code is delivered by the answer event that follows; the second event then finds nothing.
TEST_F(BambiTest, ClosingKeepsTheCallbackForTheAnswerThatFollows) {
    m_bambi->ShowMessageBox(5, Request(1));
    EXPECT_EQ(m_bambi->CloseMessageBox(5, 2), S_OK);
    EXPECT_EQ(m_host.callTexts().back(), "IMessageBoxHost.CloseMessageBox(5, 2)");
    EXPECT_TRUE(m_answers.empty());
    m_bambi->OnMessageBoxResult(5, 2);
    m_bambi->OnMessageBoxResult(5, 2);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 2}}));
}

// The host answers 91 before its show call returns. This works only if the broker stores the
// callback before it calls the host; stored afterwards, it would miss 91 and wrongly run for 92.
TEST_F(BambiTest, AnAnswerReportedDuringTheShowCallArrives) {
    m_host.setAnswerDuringShow(91);
    m_bambi->ShowMessageBox(6, Request(1));
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 91}}));
    m_bambi->OnMessageBoxResult(6, 92);
    EXPECT_EQ(m_answers.size(), 1u);
}

TEST_F(BambiTest, ABoxTheHostCannotShowForgetsItsCallback) {
    m_bambi->ShowMessageBox(8, Request(1));  // shown: its callback waits
    // From here on each show call fails, while box 8 from before still waits for its answer.
    m_host.setShowMessageBoxResult(E_FAIL);
    m_bambi->ShowMessageBox(9, Request(2));
    MessageBoxRequest silent = Request(3);
    silent.callback = nullptr;
    // A failed show may drop only the callback it stored itself. This one stored none, so the
    // callback with tag 1 from the first show of box 8 must survive.
    m_bambi->ShowMessageBox(8, silent);  // fails, but stored nothing of its own

    // Box 9 never appeared and its callback is gone, so this answer records nothing; the next one,
    // for box 8, gives {1, 7}.
    m_bambi->OnMessageBoxResult(9, 2);
    m_bambi->OnMessageBoxResult(8, 7);
    EXPECT_EQ(m_answers, (std::vector<Answer>{{1, 7}}));
}

// The broker has to take the callback out before running it. Were the entry for id 7 erased only
// afterwards, the callback stored by the nested show would go with it and code 8 would reach
// nobody.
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

// The zero counts show that references do not control the broker's life; here the unique_ptr does.
// With no owner to ask, even IUnknown is refused.
TEST_F(BambiTest, CountsNoReferencesAndWithoutAnOwnerAnswersOnlyItsEventInterface) {
    EXPECT_EQ(m_bambi->AddRef(), 0u);
    EXPECT_EQ(m_bambi->Release(), 0u);
    void* events = nullptr;
    EXPECT_EQ(m_bambi->QueryInterface(IQuelvoMessageBoxEvents::iid, &events), S_OK);
    EXPECT_EQ(events, static_cast<IQuelvoMessageBoxEvents*>(m_bambi.get()));
    for (const IID& iid : {IID_IUnknown, IMessageBoxHost::iid}) {
        // Starts as a non-null value so that the check below proves the failed query cleared it.
        void* other = reinterpret_cast<void*>(1);
        EXPECT_EQ(m_bambi->QueryInterface(iid, &other), E_NOINTERFACE);
        EXPECT_EQ(other, nullptr);
    }
}

// An owning object that answers IUnknown and one interface of its own with itself.
class OwnerObject final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        // Records refused queries too, so a test can tell which ones reached the owner at all.
        asked.push_back(riid);
        if (riid != IID_IUnknown && riid != IQuelvoPlugin::iid) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        // The caller receives a counted reference, as COM requires of a successful query.
        AddRef();
        return S_OK;
    }
    // The object lives on the test's stack, so the count starts at zero and Release never deletes;
    // it only shows how many references were handed out.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    ULONG references = 0;
    std::vector<IID> asked;
};

// The broker answers for its event interface itself and passes other queries to the owner, so
// callers see the owner's identity.
TEST(BambiTearOff, HandsEveryOtherQueryToItsOwner) {
    host::sim::SimHost host;
    OwnerObject owner;
    Bambi bambi(&host, &owner, nullptr);

    void* events = nullptr;
    EXPECT_EQ(bambi.QueryInterface(IQuelvoMessageBoxEvents::iid, &events), S_OK);
    EXPECT_EQ(events, static_cast<IQuelvoMessageBoxEvents*>(&bambi));
    EXPECT_TRUE(owner.asked.empty());

    void* identity = nullptr;
    EXPECT_EQ(bambi.QueryInterface(IID_IUnknown, &identity), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&owner));
    void* plugin = nullptr;
    EXPECT_EQ(bambi.QueryInterface(IQuelvoPlugin::iid, &plugin), S_OK);
    EXPECT_EQ(plugin, static_cast<IUnknown*>(&owner));
    // The IUnknown and IQuelvoPlugin queries add one each. The event interface query never reached
    // the owner and adds nothing.
    EXPECT_EQ(owner.references, 2u) << "the owner counts what it hands out";
    void* other = reinterpret_cast<void*>(1);
    // The owner's refusal comes back unchanged, with the out pointer cleared.
    EXPECT_EQ(bambi.QueryInterface(IMessageBoxHost::iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
}

// A message-box host whose show call runs a script: it may answer boxes through the
// broker before it returns, and returns what the script says.
class ScriptedMessageBoxHost final : public IMessageBoxHost {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // A fixed count is enough, since the host is a local of the test and outlives the broker
    // declared after it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ShowMessageBox(UINT boxId, HWND, MessageBoxDescriptor, bool, MESSAGE_RET_CODES*,
                                             int) override {
        return onShow(boxId);
    }
    HRESULT STDMETHODCALLTYPE CloseMessageBox(UINT, MESSAGE_RET_CODES) override { return S_OK; }

    // Must be set before the first show, because calling an empty std::function throws.
    std::function<HRESULT(UINT)> onShow;
};

// The outer show stores A and calls the host, whose script answers 1. A runs and shows box 7
// again, which stores B and succeeds; only then does the outer call fail. The cleanup for that
// failure must see that the entry is no longer its own and leave B for answer 2.
TEST(BambiFailedShow, KeepsACallbackThatAnAnswerDuringTheCallStored) {
    ScriptedMessageBoxHost host;
    Bambi bambi(&host, nullptr, nullptr);
    std::vector<std::string> ran;
    MessageBoxRequest second;
    second.callback = [&ran](MESSAGE_RET_CODES code) {
        ran.push_back("B " + std::to_string(code));
    };
    MessageBoxRequest first;
    first.callback = [&](MESSAGE_RET_CODES code) {
        ran.push_back("A " + std::to_string(code));
        bambi.ShowMessageBox(7, second);  // shown again from inside the answer
    };

    int shows = 0;
    host.onShow = [&](UINT boxId) {
        // The nested show enters this script while the first call is still inside it, so the
        // counter must rise before the answer is sent.
        if (++shows > 1) {
            return S_OK;  // the inner show succeeds
        }
        bambi.OnMessageBoxResult(boxId, 1);
        return E_FAIL;  // and then the outer one fails
    };
    bambi.ShowMessageBox(7, first);
    bambi.OnMessageBoxResult(7, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"A 1", "B 2"}));
}

// The constructor takes the reference and the destructor gives it back. The later reset in
// TearDown finds an empty pointer, which is harmless.
TEST_F(BambiTest, HoldsOneHostReferenceForItsLife) {
    EXPECT_EQ(m_host.referenceCount(), 1u);
    m_bambi.reset();
    EXPECT_EQ(m_host.referenceCount(), 0u);
}

}  // namespace
