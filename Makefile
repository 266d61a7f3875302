# Set-up commands for a fresh machine: `make test` and `make demo`.
# Both install the Debian packages they need (with sudo when not root) and configure
# build/ with CMake and Ninja, with AddressSanitizer and UndefinedBehaviorSanitizer.
# `make test` builds everything there and runs every test; it also builds the fuzz
# targets with clang in build/fuzz, runs each over its seed corpus and then fuzzes with
# each for a bounded time (`make fuzz`; FUZZ_SECONDS, 10 by default, per target), builds
# the optimised configuration in build/optimised and runs the COM module tests against
# its liblanterra.so, every benchmark case once and the simulated client's long session
# (`make optimised`), and builds the tests that start or raise from a thread with
# ThreadSanitizer in build/tsan and runs them (`make tsan`). `make demo` builds only the
# simulated client and the plug-in's library and leaves build/demo.svg, a picture of the
# sign-in screen, and build/hubscreen.svg, one of the signed-in hub screen. `make bench`
# runs the benchmarks on the optimised build. The optimised tree builds only what the
# command runs.

BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= $(BUILD_DIR)/fuzz
FUZZ_SECONDS ?= 10
OPTIMISED_BUILD_DIR ?= $(BUILD_DIR)/optimised
TSAN_BUILD_DIR ?= $(BUILD_DIR)/tsan
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev pkg-config \
            libgtest-dev libgmock-dev libxml2-dev libssl-dev nlohmann-json3-dev libedit-dev \
            libbenchmark-dev libcurl4-openssl-dev
BENCH_REPORT ?= $(OPTIMISED_BUILD_DIR)/bench.json
DEMO_SCRIPT ?= tools/quelvo-sim/scenarios/password-signin.txt
# What each command builds and runs: the demo the simulated client with the plug-in's
# library (which it loads); the optimised tree the COM module tests, the simulated
# client's long session, the benchmarks and what they load.
DEMO_TARGETS := quelvo-sim lanterra
BENCH_TARGETS := lanterra lanterra_bench lanterra_bench_ratios
OPTIMISED_TARGETS := lanterra_module_tests quelvo_sim_tests quelvo-sim $(BENCH_TARGETS)
# ccache speeds rebuilds when it is installed; nothing needs it.
CCACHE := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build fuzz optimised-configure optimised-build optimised tsan bench test demo format clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -q && \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLANTERRA_SANITIZE=ON $(CCACHE); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Fuzz targets: built with clang and libFuzzer in their own tree; each runs once over
# every file of its seed corpus, then fuzzes from it for FUZZ_SECONDS, and any crash,
# sanitizer report or failed check fails (the input is kept in build/fuzz/artifacts/).
fuzz: deps
	@if [ ! -f $(FUZZ_BUILD_DIR)/build.ninja ]; then \
	  cmake -S fuzz -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang $(CCACHE); \
	fi
	cmake -S fuzz -B $(FUZZ_BUILD_DIR) -DLANTERRA_FUZZ_SECONDS=$(FUZZ_SECONDS) > /dev/null
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	cd $(FUZZ_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The optimised build, without sanitizers, as packagers and benchmarks build it: it must
# build warning-free, and the COM module tests run against its liblanterra.so, as do
# every benchmark case once and the simulated client's long session (its peak memory).
# It builds only the targets that run there.
optimised-configure: deps
	@if [ ! -f $(OPTIMISED_BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(OPTIMISED_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE); \
	fi

optimised-build: optimised-configure
	cmake --build $(OPTIMISED_BUILD_DIR) -j $(JOBS) --target $(OPTIMISED_TARGETS)

optimised: optimised-build
	cd $(OPTIMISED_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -R '^(lanterra_module_tests|bench|quelvo_sim_tests\.LongSessionTest)\.'

# ThreadSanitizer: the test files of tests/threadtests.txt, whose tests start a thread or
# raise from one, built with -fsanitize=thread in their own tree with what they load (the
# stand-ins, the plug-in's library, quelvo-sim) and run there. Any report fails its test;
# nothing is suppressed.
tsan: deps
	@if [ ! -f $(TSAN_BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(TSAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLANTERRA_TSAN=ON \
	    -DLANTERRA_BENCH=OFF $(CCACHE); \
	fi
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS)
	cd $(TSAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The benchmarks on the optimised build: Google Benchmark's table, its JSON report, and
# each case's ratio to its floor.
bench: optimised-configure
	cmake --build $(OPTIMISED_BUILD_DIR) -j $(JOBS) --target $(BENCH_TARGETS)
	$(OPTIMISED_BUILD_DIR)/lanterra_bench --benchmark_out=$(BENCH_REPORT) --benchmark_out_format=json
	cat $(BENCH_REPORT)
	$(OPTIMISED_BUILD_DIR)/lanterra_bench_ratios $(BENCH_REPORT)

test: build fuzz optimised tsan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The scenario's snapshots (demo.svg, hubscreen.svg) are written in the folder
# quelvo-sim runs in: the build folder.
demo: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(DEMO_TARGETS)
	@cd $(BUILD_DIR) && if [ -t 0 ]; then \
	  ./quelvo-sim --plugin ./liblanterra.so --script $(abspath $(DEMO_SCRIPT)) --interactive; \
	else \
	  ./quelvo-sim --plugin ./liblanterra.so --script $(abspath $(DEMO_SCRIPT)); \
	fi

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
