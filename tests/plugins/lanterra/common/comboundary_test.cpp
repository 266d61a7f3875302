/*
 * Checks how an exception is turned into a COM result at the edge of a method. Each test throws
 * inside a try block and calls ComBoundary from the handler, which returns an HRESULT and, if it
 * has a runtime, logs one error line with the operation, the result's name and the exception's
 * text.
 */
#include "common/comboundary.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sim.h"
#include "support/simdesktoptest.h"

namespace {

class ComBoundaryTest : public SimDesktopTest {
protected:
    // ComBoundary is not given the exception and can only look at the one being handled, so it has
    // to be called inside the catch block.
    HRESULT Call(IPluginRuntime* runtime, const std::function<void()>& body) {
        try {
            body();
            return S_OK;
        } catch (...) {
            return ComBoundary(runtime, "CLanterra::loggedIn");
        }
    }

    std::vector<std::wstring> ErrorLines() const {
        std::vector<std::wstring> lines;
        for (const host::sim::LogLine& line : m_host.logLines()) {
            // Other levels are skipped, so only error lines count.
            if (line.level == 2) {
                EXPECT_EQ(line.method, "CLanterra::loggedIn");
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    host::sim::SimHost m_host;
};

TEST_F(ComBoundaryTest, AnExceptionBecomesTheResultAndALineNamingTheOperation) {
    struct Case {
        const char* name;
        std::function<void()> body;
        HRESULT result;
        std::wstring line;
    };
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, E_OUTOFMEMORY,
         L"CLanterra::loggedIn failed with E_OUTOFMEMORY: std::bad_alloc"},
        {"a standard exception", [] { throw std::runtime_error("no listener"); }, E_FAIL,
         L"CLanterra::loggedIn failed with E_FAIL: no listener"},
        {"a bad weak reference", [] { throw std::bad_weak_ptr(); }, E_FAIL,
         L"CLanterra::loggedIn failed with E_FAIL: bad_weak_ptr"},
        {"anything else", [] { throw 42; }, E_FAIL,
         L"CLanterra::loggedIn failed with E_FAIL: an exception of no standard type"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's line, so each comparison also proves that exactly one line
        // was written.
        m_host.clearJournal();
        EXPECT_EQ(Call(&m_host, c.body), c.result) << c.name;
        EXPECT_EQ(ErrorLines(), std::vector<std::wstring>{c.line}) << c.name;
    }
}

// A null runtime suppresses the line but not the mapping to a result.
TEST_F(ComBoundaryTest, WithoutARuntimeOnlyTheResultTells) {
    EXPECT_EQ(Call(nullptr, [] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(Call(nullptr, [] { throw std::logic_error("x"); }), E_FAIL);
}

}  // namespace
