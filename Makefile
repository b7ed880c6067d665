# The README's two commands. Everything else goes through CMake.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test deps test-deps configure build clean build-report sanitize

deps:
	@scripts/install-deps.sh

# What only the tests drive: the print spooler (make run does not install it).
test-deps:
	@scripts/install-deps.sh --tests

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS); \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the programs and the program folder: the first window does not wait for the tests.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target programs
	@$(BUILD_DIR)/program/qfroad

test: test-deps build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	@rm -rf $(BUILD_DIR)

# The slowest steps of the last build and the compile time per folder.
build-report:
	@scripts/build-report.sh $(BUILD_DIR)

# Every CTest entry on a build with AddressSanitizer and UndefinedBehaviorSanitizer (with the check of
# a double cast to an integer it does not fit, which GCC's undefined set leaves out), in a folder of
# its own (not part of make test: it doubles the build). Run it after a change to a reader, the grid
# or base. Leak reports are off: Qt, fontconfig and the CUPS client keep their process-wide caches
# until exit, which LeakSanitizer reports as leaks of ours.
SANITIZE_DIR ?= build-sanitize

.PHONY: sanitize
sanitize: test-deps
	@if [ ! -f $(SANITIZE_DIR)/build.ninja ]; then \
	  cmake -S . -B $(SANITIZE_DIR) -G Ninja -DQF_SANITIZE=ON $(CMAKE_FLAGS); \
	fi
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Coverage-guided fuzzing of every reader of outside input (clang's libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer), in a build folder of its own. Each target runs FUZZ_SECONDS on a
# working copy of its seed corpus, JOBS of them at a time; a finding stops it and is saved under
# $(FUZZ_DIR)/findings. FUZZ_TARGETS names some targets instead of all; FUZZ_TIMEOUT=<seconds> lengthens
# the one-second limit of an input (the Jet target spends most of its time inside libmdb).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=

.PHONY: fuzz
fuzz:
	@scripts/install-deps.sh clang
	@scripts/fuzz.sh "$(FUZZ_DIR)" "$(FUZZ_SECONDS)" "$(JOBS)" $(FUZZ_TARGETS)
