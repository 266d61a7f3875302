// A long session of the simulated client: many start and stop cycles in one process.
// Peak memory is the process's peak resident size, measured on the optimised build
// (`make optimised` runs this test there): in a sanitizer build every load of the
// library adds shadow memory of its own, so the test is skipped.

#include "quelvosimtest.h"

namespace quelvosimtest {
namespace {

class LongSessionTest : public QuelvoSimTest {
protected:
    long PeakKilobytesOfCycles(int cycles) const {
        std::string script;
        for (int i = 0; i < cycles; ++i) {
            script += "start\nstop\n";
        }
        const Result result =
            runSim({"--quiet", "--plugin", kPlugin, "--script", file("cycles.txt", script)}, "");
        EXPECT_EQ(result.status, 0) << result.err;
        return result.peakKilobytes;
    }
};

// The journals keep their last 10,000 entries each: before they did, 400 cycles took 81%
// more than 40 (17.6 MB, then 31.9 MB).
TEST_F(LongSessionTest, FourHundredStartStopCyclesHoldPeakMemoryNearFortys) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "peak memory is measured on the optimised build";
#endif
    const long forty = PeakKilobytesOfCycles(40);
    const long fourHundred = PeakKilobytesOfCycles(400);
    EXPECT_LE(fourHundred, forty * 160 / 100)
        << forty << " KB after 40 cycles, " << fourHundred << " KB after 400";
}

}  // namespace
}  // namespace quelvosimtest
