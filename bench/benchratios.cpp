// Reads the JSON that the benchmark program wrote and prints, for each case that has a
// floor, how many times its floor it took (real time, the median of its runs). Fails
// when the file cannot be read, any case failed or a case of a ratio is missing.
//
//   lanterra_bench_ratios FILE

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the benchmarks are meant to show: each case within `goal` times its floor.
struct Ratio {
    const char* name;
    const char* floor;
    double goal;
};
constexpr Ratio kRatios[] = {
    {"StartupCycle", "StartupFloor", 3.0},
    {"ResourceString", "HashMapString", 3.0},
    // A badge update costs the same however many panels reported: 10,000 updates over
    // 10,000 panels within 11 times 1,000 over 1,000, so one update within 1.1 times.
    {"BadgeUpdate/10000", "BadgeUpdate/100", 1.1},
    // The tab rail grows linearly: adding a tab, a relayout and opening "More" over
    // 1,000 tabs within 11 times the same over 100.
    {"TabAdd/1000", "TabAdd/100", 11.0},
    {"RailRelayout/1000", "RailRelayout/100", 11.0},
    {"MoreMenu/1000", "MoreMenu/100", 11.0},
};

using Json = nlohmann::json;

double Nanoseconds(const Json& run) {
    static const std::map<std::string, double> kScale = {{"ns", 1.0}, {"us", 1e3}, {"ms", 1e6}, {"s", 1e9}};
    const auto scale = kScale.find(run.value("time_unit", "ns"));
    return run.value("real_time", 0.0) * (scale == kScale.end() ? 1.0 : scale->second);
}

// Whether every case ran without an error; prints each error on the standard error.
bool NoneFailed(const Json& report) {
    bool none = true;
    for (const Json& run : report.value("benchmarks", Json::array())) {
        if (run.value("error_occurred", false)) {
            std::cerr << run.value("name", "?") << ": " << run.value("error_message", "failed") << "\n";
            none = false;
        }
    }
    return none;
}

// The median real time of the case's runs in nanoseconds, or nothing when it has none.
std::optional<double> MedianTime(const Json& report, const std::string& name) {
    std::vector<double> times;
    for (const Json& run : report.value("benchmarks", Json::array())) {
        if (run.value("name", "") == name && run.value("run_type", "iteration") == "iteration" &&
            !run.value("error_occurred", false)) {
            times.push_back(Nanoseconds(run));
        }
    }
    if (times.empty()) {
        std::cerr << name << ": no run measured\n";
        return std::nullopt;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Prints the ratio; false when it cannot be computed.
bool PrintRatio(const Json& report, const Ratio& ratio) {
    const std::optional<double> time = MedianTime(report, ratio.name);
    const std::optional<double> floor = MedianTime(report, ratio.floor);
    if (!time || !floor || *floor <= 0.0) {
        return false;
    }
    std::printf("%s is %.2fx %s (goal: within %gx)\n", ratio.name, *time / *floor, ratio.floor, ratio.goal);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lanterra_bench_ratios FILE\n";
        return EXIT_FAILURE;
    }
    std::ifstream file(argv[1]);
    const Json report = Json::parse(file, nullptr, false);
    if (report.is_discarded()) {
        std::cerr << argv[1] << ": no benchmark report\n";
        return EXIT_FAILURE;
    }
    bool sound = NoneFailed(report);
    for (const Ratio& ratio : kRatios) {
        sound = PrintRatio(report, ratio) && sound;
    }
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
