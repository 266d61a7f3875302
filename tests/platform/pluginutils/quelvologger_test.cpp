/*
 * Checks that the logger passes an entry to the runtime only up to the highest enabled level, with
 * every field intact, and that it stays usable without a runtime.
 */
#include "pluginutils/quelvologger.h"

#include <gtest/gtest.h>

#include "host/sim.h"

namespace {

TEST(QuelvoLogger, WritesOnlyTheLevelsTheRuntimeHasEnabled) {
    host::sim::SimHost host;
    host.setMaxLogLevel(4);
    const auto logger = pluginutils::QuelvoLogger::CreateInstance(&host);
    const struct {
        int level;
        bool written;
    } cases[] = {{2, true}, {4, true}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(logger->isLevelEnabled(c.level), c.written) << c.level;
        logger->log(c.level, "certificatewindow/invalidcertificatehandler.cpp", 40 + c.level,
                    "CertificateWindow::InvalidCertificateHandler::stop",
                    L"level " + std::to_wstring(c.level));
    }
    ASSERT_EQ(host.logLines().size(), 2u);
    // Levels 2 and 4 get through in that order, so index 1 is level 4.
    const auto& line = host.logLines()[1];
    EXPECT_EQ(line.level, 4);
    EXPECT_EQ(line.sourceFile, "certificatewindow/invalidcertificatehandler.cpp");
    EXPECT_EQ(line.line, 44);
    EXPECT_EQ(line.method, "CertificateWindow::InvalidCertificateHandler::stop");
    EXPECT_EQ(line.text, L"level 4");
    EXPECT_FALSE(line.automation);
}

TEST(QuelvoLogger, WithoutARuntimeWritesNothing) {
    const auto logger = pluginutils::QuelvoLogger::CreateInstance(nullptr);
    ASSERT_NE(logger, nullptr);
    EXPECT_FALSE(logger->isLevelEnabled(2));
    EXPECT_NO_FATAL_FAILURE(logger->log(2, "file", 1, "Method", L"text"));
}

}  // namespace
