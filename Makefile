# Set-up commands for a fresh machine: `make test` and `make demo`.
# Both install the Debian packages they need (with sudo when not root) and configure
# build/ with CMake and Ninja, with AddressSanitizer and UndefinedBehaviorSanitizer.
# `make test` builds everything there and runs every test; it also builds the fuzz
# targets with clang in build/fuzz and runs each over its seed corpus (`make fuzz`), and
# builds the optimised configuration in build/optimised and runs the COM module tests
# against its liblanterra.so and every benchmark case once (`make optimised`). `make
# demo` builds only the simulated client and the plug-in's library. `make bench` runs
# the benchmarks on the optimised build. The optimised tree builds only what the command
# runs.

BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= $(BUILD_DIR)/fuzz
OPTIMISED_BUILD_DIR ?= $(BUILD_DIR)/optimised
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev pkg-config \
            libgtest-dev libgmock-dev libxml2-dev libssl-dev nlohmann-json3-dev libedit-dev \
            libbenchmark-dev libcurl4-openssl-dev
BENCH_REPORT ?= $(OPTIMISED_BUILD_DIR)/bench.json
DEMO_SCRIPT ?= tools/quelvo-sim/scenarios/password-signin.txt
# What each command builds and runs: the demo the simulated client with the plug-in's
# library (which it loads); the optimised tree the COM module tests, the benchmarks and
# what they load.
DEMO_TARGETS := quelvo-sim lanterra
BENCH_TARGETS := lanterra lanterra_bench lanterra_bench_ratios
OPTIMISED_TARGETS := lanterra_module_tests $(BENCH_TARGETS)
# ccache speeds rebuilds when it is installed; nothing needs it.
CCACHE := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build fuzz optimised-configure optimised-build optimised bench test demo format clean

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
# every file of its seed corpus, and any crash or sanitizer report fails.
fuzz: deps
	@if [ ! -f $(FUZZ_BUILD_DIR)/build.ninja ]; then \
	  cmake -S fuzz -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang $(CCACHE); \
	fi
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	cd $(FUZZ_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The optimised build, without sanitizers, as packagers and benchmarks build it: it must
# build warning-free, and the COM module tests run against its liblanterra.so, as does
# every benchmark case once. It builds only the targets that run there.
optimised-configure: deps
	@if [ ! -f $(OPTIMISED_BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(OPTIMISED_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE); \
	fi

optimised-build: optimised-configure
	cmake --build $(OPTIMISED_BUILD_DIR) -j $(JOBS) --target $(OPTIMISED_TARGETS)

optimised: optimised-build
	cd $(OPTIMISED_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -R '^(lanterra_module_tests|bench)\.'

# The benchmarks on the optimised build: Google Benchmark's table, its JSON report, and
# each case's ratio to its floor.
bench: optimised-configure
	cmake --build $(OPTIMISED_BUILD_DIR) -j $(JOBS) --target $(BENCH_TARGETS)
	$(OPTIMISED_BUILD_DIR)/lanterra_bench --benchmark_out=$(BENCH_REPORT) --benchmark_out_format=json
	cat $(BENCH_REPORT)
	$(OPTIMISED_BUILD_DIR)/lanterra_bench_ratios $(BENCH_REPORT)

test: build fuzz optimised
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

demo: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(DEMO_TARGETS)
	@if [ -t 0 ]; then \
	  $(BUILD_DIR)/quelvo-sim --plugin $(BUILD_DIR)/liblanterra.so --script $(DEMO_SCRIPT) --interactive; \
	else \
	  $(BUILD_DIR)/quelvo-sim --plugin $(BUILD_DIR)/liblanterra.so --script $(DEMO_SCRIPT); \
	fi

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
