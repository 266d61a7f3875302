// No exception crosses an operation of the plug-in object: an object of another subsystem
// that throws while the host's call runs makes the call fail with its result and a line
// that names the operation.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugintest.h"

namespace plugintest {
namespace {

struct BoundaryCase {
    const char* name;
    Object thrower;
    std::function<void()> raise;
    HRESULT result;
    std::wstring line;
};

void PrintTo(const BoundaryCase& boundaryCase, std::ostream* out) { *out << boundaryCase.name; }

class ExceptionBoundaryTest : public PluginTest, public ::testing::WithParamInterface<BoundaryCase> {
protected:
    // The host's call that makes the object, after what it needs.
    HRESULT Operation() {
        const std::string name = GetParam().name;
        if (name.starts_with("initPlugin")) {
            return m_plugin->initPlugin(&m_host, &m_provider);
        }
        Init();
        if (name.starts_with("loggedIn")) {
            return m_plugin->loggedIn();
        }
        LoginSuccess();
        return m_plugin->startPlugin();
    }
};

TEST_P(ExceptionBoundaryTest, TheOperationFailsWithItsResultAndALine) {
    m_objects->throwWhenMaking(GetParam().thrower, GetParam().raise);
    EXPECT_EQ(Operation(), GetParam().result);
    m_initialised = true;
    EXPECT_EQ(LogLines(GetParam().line), std::vector<std::wstring>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ExceptionBoundaryTest,
    ::testing::Values(
        BoundaryCase{"initPluginOutOfMemory", Object::LifecycleController, [] { throw std::bad_alloc(); },
                     E_OUTOFMEMORY, L"CLanterra::initPlugin failed with E_OUTOFMEMORY: std::bad_alloc"},
        BoundaryCase{"loggedInFailed", Object::LogoutListener,
                     [] { throw std::runtime_error("no listener"); }, E_FAIL,
                     L"CLanterra::loggedIn failed with E_FAIL: no listener"},
        BoundaryCase{"startPluginFailed", Object::DockWindow, [] { throw 7; }, E_FAIL,
                     L"CLanterra::startPlugin failed with E_FAIL: an exception of no standard type"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace plugintest
