# Set-up commands for a fresh machine: `make test` and `make demo`.
# Both install the Debian packages they need (with sudo when not root), configure
# build/ with CMake and Ninja, and build everything with AddressSanitizer and
# UndefinedBehaviorSanitizer. `make test` also builds the fuzz targets with clang in
# build/fuzz and runs each over its seed corpus (`make fuzz`), builds the optimised
# configuration in build/optimised and runs the COM module tests against its
# liblanterra.so and every benchmark case once (`make optimised`), and builds the tests
# that start or raise from a thread with ThreadSanitizer in build/tsan and runs them
# (`make tsan`). `make bench` runs the benchmarks on the optimised build.

BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= $(BUILD_DIR)/fuzz
OPTIMISED_BUILD_DIR ?= $(BUILD_DIR)/optimised
TSAN_BUILD_DIR ?= $(BUILD_DIR)/tsan
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev pkg-config \
            libgtest-dev libgmock-dev libxml2-dev libssl-dev nlohmann-json3-dev libedit-dev \
            libbenchmark-dev libcurl4-openssl-dev
BENCH_REPORT ?= $(OPTIMISED_BUILD_DIR)/bench.json
DEMO_SCRIPT ?= tools/quelvo-sim/scenarios/password-signin.txt
# ccache speeds rebuilds when it is installed; nothing needs it.
CCACHE := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build fuzz optimised-build optimised tsan bench test demo format clean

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
# every benchmark case once.
optimised-build: deps
	@if [ ! -f $(OPTIMISED_BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(OPTIMISED_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE); \
	fi
	cmake --build $(OPTIMISED_BUILD_DIR) -j $(JOBS)

optimised: optimised-build
	cd $(OPTIMISED_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -R '^(lanterra_module_tests|bench)\.'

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
bench: optimised-build
	$(OPTIMISED_BUILD_DIR)/lanterra_bench --benchmark_out=$(BENCH_REPORT) --benchmark_out_format=json
	cat $(BENCH_REPORT)
	$(OPTIMISED_BUILD_DIR)/lanterra_bench_ratios $(BENCH_REPORT)

test: build fuzz optimised tsan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

demo: build
	@if [ -t 0 ]; then \
	  $(BUILD_DIR)/quelvo-sim --plugin $(BUILD_DIR)/liblanterra.so --script $(DEMO_SCRIPT) --interactive; \
	else \
	  $(BUILD_DIR)/quelvo-sim --plugin $(BUILD_DIR)/liblanterra.so --script $(DEMO_SCRIPT); \
	fi

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
