// A long session of the simulated client: many start and stop cycles in one process.
// Peak memory is the process's peak resident size, measured on the optimised build
// (`make optimised` runs this test there): in a sanitizer build every load of the
// library adds shadow memory of its own, so the test is skipped.

#include <algorithm>
#include <string>

#include "quelvosimtest.h"

namespace quelvosimtest {
namespace {

class LongSessionTest : public QuelvoSimTest {
protected:
    // The smaller peak of two runs: one run's peak varies by a few hundred kilobytes with
    // the timing of the threads.
    long PeakKilobytesOfCycles(int cycles) const {
        std::string script;
        for (int i = 0; i < cycles; ++i) {
            script += "start\nstop\n";
        }
        const std::string path = file("cycles.txt", script);
        long peak = 0;
        for (int run = 0; run < 2; ++run) {
            const Result result = runSim({"--quiet", "--plugin", kPlugin, "--script", path}, "");
            EXPECT_EQ(result.status, 0) << result.err;
            peak = run == 0 ? result.peakKilobytes : std::min(peak, result.peakKilobytes);
        }
        return peak;
    }
};

// The journals keep their last 10,000 entries each, their entries share equal texts, and
// the simulated client reads only what is new: 400 cycles hold their peak within a
// quarter of 40's. Before, 400 cycles took 81% more than 40 (17.6 MB, then 31.9 MB).
TEST_F(LongSessionTest, FourHundredStartStopCyclesHoldPeakMemoryWithinAQuarterOfFortys) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "peak memory is measured on the optimised build";
#endif
    const long forty = PeakKilobytesOfCycles(40);
    const long fourHundred = PeakKilobytesOfCycles(400);
    EXPECT_LE(fourHundred, forty * 125 / 100)
        << forty << " KB after 40 cycles, " << fourHundred << " KB after 400";
}

}  // namespace
}  // namespace quelvosimtest
