# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= 2
ROOT := $(shell id -u)
HEADLESS_ENV := QT_QPA_PLATFORM=offscreen $(if $(filter 0,$(ROOT)),QTWEBENGINE_DISABLE_SANDBOX=1,)

.PHONY: all deps configure build run test bench format clean test-asan fuzz monkey install package

all: build

deps:
	@tools/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)
	@tools/copy-sample-files $(BUILD_DIR)/bin

run: build
	$(if $(filter 0,$(ROOT)),QTWEBENGINE_DISABLE_SANDBOX=1,) $(BUILD_DIR)/bin/huevane

test: build
	cd $(BUILD_DIR) && $(HEADLESS_ENV) ctest --output-on-failure -j$(JOBS)

# Installs the program, its language files, desktop entry, icon and AppStream
# metadata under PREFIX (DESTDIR is honoured, as cmake --install does).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package (CPack), left in $(BUILD_DIR)/.
package: build
	cmake --build $(BUILD_DIR) --target package

# The tests that do not start the web engine, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset "asan"): only their targets are built.
test-asan: deps
	cmake --preset asan
	cmake --build build-asan -j$(JOBS) --target $$(tools/test-targets build-asan webengine)
	ctest --preset asan -j$(JOBS)

# The libFuzzer targets (clang), each run for FUZZ_SECONDS over its seed corpus
# fuzz/corpus/<target>, JOBS at a time (fuzz/run).
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j$(JOBS)
	fuzz/run $(FUZZ_SECONDS) $(JOBS)

# The random user on a private desktop for MONKEY_MINUTES (10 by default);
# MONKEY_SEED replays a run. Findings land in $(BUILD_DIR)/monkey-findings/.
MONKEY_MINUTES ?= 10
monkey: build
	cmake --build $(BUILD_DIR) -j$(JOBS) --target huevane_monkey
	cd $(BUILD_DIR) && MONKEY_MINUTES=$(MONKEY_MINUTES) $(if $(MONKEY_SEED),MONKEY_SEED=$(MONKEY_SEED),) \
	  $(if $(filter 0,$(ROOT)),QTWEBENGINE_DISABLE_SANDBOX=1,) tests/monkey/huevane_monkey

bench: deps
	cmake -S . -B $(BUILD_DIR)-bench -DCMAKE_BUILD_TYPE=Release -DHUEVANE_BENCH=ON -DHUEVANE_TESTS=OFF
	cmake --build $(BUILD_DIR)-bench -j$(JOBS)
	@for b in $(BUILD_DIR)-bench/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; $(HEADLESS_ENV) $$b || exit 1; \
	done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench
