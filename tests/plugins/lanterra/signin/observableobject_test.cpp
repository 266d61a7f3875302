// The observer list and the notification idiom: weak entries in order of registration,
// never pruned; each notification reaches every live entry that implements its
// interface; removal finds an observer only through the part it was added with.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "signin/observableobject.h"
#include "signin/screencontrollerfactory.h"

namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

// This interface and the next each derive from IObserverObject without virtual inheritance. A
// class that implements both therefore has two IObserverObject parts at different addresses, and a
// direct conversion to IObserverObject is ambiguous. That is why the tests name the interface when
// they add, keep or remove such an observer.
class IGreetingObserver : public IObserverObject {
public:
    virtual void OnGreeting(const std::string& text) = 0;
};

class IFarewellObserver : public IObserverObject {
public:
    virtual void OnFarewell() = 0;
};

class Subject final : public ObservableObject {
public:
    // The member function passed to Notify also selects the interface, so the same list of
    // observers serves both notifications.
    void Greet(const std::string& text) { Notify(&IGreetingObserver::OnGreeting, text); }
    void Farewell() { Notify(&IFarewellObserver::OnFarewell); }
};

// Observes both kinds.
class Listener final : public IGreetingObserver, public IFarewellObserver {
public:
    Listener(Calls calls, std::string name) : m_calls(std::move(calls)), m_name(std::move(name)) {}
    void OnGreeting(const std::string& text) override { m_calls->push_back(m_name + " " + text); }
    void OnFarewell() override { m_calls->push_back(m_name + " farewell"); }

private:
    // Shared with the test, so what an observer recorded can still be read after it has gone.
    Calls m_calls;
    std::string m_name;
};

// Observes farewells only.
class Leaver final : public IFarewellObserver {
public:
    explicit Leaver(Calls calls) : m_calls(std::move(calls)) {}
    void OnFarewell() override { m_calls->push_back("leaver farewell"); }

private:
    Calls m_calls;
};

// The members are public because the lambdas in the case table reach them through a reference to
// this class, which protected access would not allow from the class of a test.
class ObservableObjectTest : public ::testing::Test {
public:
    std::shared_ptr<Listener> Make(const std::string& name) {
        return std::make_shared<Listener>(m_calls, name);
    }
    // Hands over the calls made so far and leaves the list empty for the next row.
    std::vector<std::string> Take() { return std::exchange(*m_calls, {}); }

    Calls m_calls = std::make_shared<std::vector<std::string>>();
    Subject m_subject;
};

TEST_F(ObservableObjectTest, EachLiveEntryThatImplementsTheInterfaceIsCalledInOrder) {
    struct Case {
        const char* name;
        // Since the subject holds its observers weakly, arrange puts into the last argument those
        // that must still be alive when the greeting is sent.
        std::function<void(ObservableObjectTest&, Subject&, std::vector<std::shared_ptr<IObserverObject>>&)>
            arrange;
        std::vector<std::string> greeted;
    };
    const std::vector<Case> cases = {
        {"an observer that has gone is passed by and stays",
         [](auto& t, Subject& subject, auto& keep) {
             // Not put into keep, so it is destroyed when the lambda returns and its entry has
             // expired before the greeting.
             auto gone = t.Make("gone");
             AddObserverAs<IGreetingObserver>(subject, gone);
             const auto kept = t.Make("kept");
             AddObserverAs<IGreetingObserver>(subject, kept);
             keep.push_back(std::shared_ptr<IGreetingObserver>(kept));
         },
         {"kept hello"}},
        {"added twice, called twice",
         [](auto& t, Subject& subject, auto& keep) {
             const auto twice = t.Make("twice");
             // Added through two different parts of one object, which makes two entries. The
             // greeting interface is also found from the farewell part, so the one greeting
             // arrives twice.
             AddObserverAs<IGreetingObserver>(subject, twice);
             AddObserverAs<IFarewellObserver>(subject, twice);
             keep.push_back(std::shared_ptr<IGreetingObserver>(twice));
         },
         {"twice hello", "twice hello"}},
        {"without the interface, passed by",
         [](auto& t, Subject& subject, auto& keep) {
             const auto leaver = std::make_shared<Leaver>(t.m_calls);
             AddObserverAs<IFarewellObserver>(subject, leaver);
             const auto listener = t.Make("listener");
             AddObserverAs<IGreetingObserver>(subject, listener);
             // Has a single IObserverObject part, so it converts without naming an interface. It
             // is kept alive to show that it is passed by for lacking the interface, not for
             // having gone.
             keep.push_back(leaver);
             keep.push_back(std::shared_ptr<IGreetingObserver>(listener));
         },
         {"listener hello"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subject subject;
        std::vector<std::shared_ptr<IObserverObject>> keep;
        c.arrange(*this, subject, keep);
        subject.Greet("hello");
        EXPECT_EQ(Take(), c.greeted);
    }
}

TEST_F(ObservableObjectTest, ObserversAreCalledInOrderOfRegistration) {
    const auto a = Make("a");
    const auto b = Make("b");
    AddObserverAs<IGreetingObserver>(m_subject, a);
    AddObserverAs<IGreetingObserver>(m_subject, b);
    AddObserverAs<IGreetingObserver>(m_subject, a);
    m_subject.Greet("hi");
    // All three entries were added as greeting observers, yet the farewell reaches them too and
    // follows the same order a, b, a.
    m_subject.Farewell();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"a hi", "b hi", "a hi", "a farewell", "b farewell", "a farewell"}));
}

TEST_F(ObservableObjectTest, RemovalFindsTheFirstEntryOfTheSamePartOnly) {
    struct Case {
        const char* name;
        int removeThrough;  // 0: the part it was added with, 1: the other part, 2: an observer that has gone
        std::vector<std::string> greeted;
    };
    // The list starts as x, y, x. Removing x through its greeting part takes out the first entry
    // and leaves y, x. The other two rows must leave all three entries in place.
    const Case cases[] = {
        {"the same part: the first of the two entries goes", 0, {"y hi", "x hi"}},
        {"another part of the same object: nothing changes", 1, {"x hi", "y hi", "x hi"}},
        {"an observer that has gone: nothing changes", 2, {"x hi", "y hi", "x hi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subject subject;
        const auto x = Make("x");
        const auto y = Make("y");
        AddObserverAs<IGreetingObserver>(subject, x);
        AddObserverAs<IGreetingObserver>(subject, y);
        AddObserverAs<IGreetingObserver>(subject, x);
        std::weak_ptr<IObserverObject> target;
        if (c.removeThrough == 0) {
            target = std::shared_ptr<IObserverObject>(std::shared_ptr<IGreetingObserver>(x));
        } else if (c.removeThrough == 1) {
            // The same object and the same owner, but the address of its other IObserverObject
            // part, so no entry matches.
            target = std::shared_ptr<IObserverObject>(std::shared_ptr<IFarewellObserver>(x));
        } else {
            // The temporary listener is destroyed at the end of this statement, so target has
            // already expired when it is passed on.
            target = std::shared_ptr<IObserverObject>(std::shared_ptr<IGreetingObserver>(Make("gone")));
        }
        subject.RemoveObserver(target);
        subject.Greet("hi");
        EXPECT_EQ(Take(), c.greeted);
    }
}

// A screen controller made on its view: the view holds it only weakly, through its
// observer part.
class IViewObserver : public IObserverObject {
public:
    virtual void OnClicked() = 0;
};

class View final : public ObservableObject {
public:
    void Click() { Notify(&IViewObserver::OnClicked); }
};

// Holds its view strongly, so the view must hold it only weakly, or the two would keep each other
// alive. With two observer interfaces it also has two IObserverObject parts, which is why
// MakeScreenController is told which one to register.
class Controller final : public IViewObserver, public IFarewellObserver {
public:
    Controller(std::shared_ptr<View> view, Calls calls)
        : m_view(std::move(view)), m_calls(std::move(calls)) {}
    void OnClicked() override { m_calls->push_back("clicked"); }
    void OnFarewell() override {}

private:
    std::shared_ptr<View> m_view;
    Calls m_calls;
};

TEST_F(ObservableObjectTest, AControllerIsMadeOnItsViewAndHeldByItWeakly) {
    const auto view = std::make_shared<View>();
    auto controller = MakeScreenController<Controller, IViewObserver>(view, m_calls);
    // The click arrives without the test adding an observer, so MakeScreenController has already
    // registered the controller with the view.
    view->Click();
    EXPECT_EQ(Take(), (std::vector<std::string>{"clicked"}));
    // The test's reference was the last one, so the controller is destroyed here. The second click
    // then finds only an expired entry.
    controller.reset();
    view->Click();
    EXPECT_TRUE(Take().empty());
    // Only the test's own reference is left, so the controller gave up its share of the view when
    // it went.
    EXPECT_EQ(view.use_count(), 1);
}

}  // namespace
