# Front door: `make run`, `make test`, `make build`.
BUILD     ?= build
JOBS      ?= $(shell nproc)
# Where `make install` puts the programs, data files and manual pages.
PREFIX    ?= /usr/local
CMAKE_ARGS ?=
# Debian packages the build and the tests need; installed only when absent.
DEPS := cmake g++ make pkg-config groff-base libncurses-dev libgtest-dev libvterm-dev clang libclang-rt-14-dev libpng-dev libsixel-dev hershey-fonts-data libboost-dev xterm xvfb xdotool x11-apps

.PHONY: all deps configure build install test test-sanitize run bench fuzz-smoke clean

all: build

deps:
	@missing=""; \
	for p in $(DEPS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The programs look for their data in PREFIX/share/valdo, so the build is
# configured with the same PREFIX it is installed under (DESTDIR is honoured).
install: deps
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory fuzz-smoke

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVALDO_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# Each file reader is fuzzed for a bounded number of inputs under ASan/UBSan.
fuzz-smoke: deps
	@if [ -x fuzz/run-smoke.sh ]; then fuzz/run-smoke.sh; fi

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)

run: build
	cd examples && ../$(BUILD)/valdo

clean:
	rm -rf $(BUILD) build-asan build-bench build-fuzz
