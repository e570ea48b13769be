# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= 2
ROOT := $(shell id -u)
HEADLESS_ENV := QT_QPA_PLATFORM=offscreen $(if $(filter 0,$(ROOT)),QTWEBENGINE_DISABLE_SANDBOX=1,)

.PHONY: all deps configure build run test bench format clean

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

bench: deps
	cmake -S . -B $(BUILD_DIR)-bench -DCMAKE_BUILD_TYPE=Release -DHUEVANE_BENCH=ON -DHUEVANE_TESTS=OFF
	cmake --build $(BUILD_DIR)-bench -j$(JOBS)
	@for b in $(BUILD_DIR)-bench/bench/bench_*; do echo "== $$b"; $(HEADLESS_ENV) $$b || exit 1; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench
