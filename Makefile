# The two commands of the README, and a few more. Each first installs what is missing of the
# packages it needs (scripts/install-deps names the purposes).
BUILD := build
SANITIZE_BUILD := build-sanitize
RELEASE_BUILD := build-release
BENCH_BUILD := build-bench
WINDOWS_BUILD := build-windows
# make look: the program it shoots, where the screenshots go, and the earlier ones to compare
# them with (none: no comparison).
LOOK_PROGRAM := $(BUILD)/app/zuduze-ridavaviz
LOOK_AFTER := $(BUILD)/look/after
LOOK_DIFF := $(BUILD)/look/diff
LOOK_BEFORE :=

.PHONY: all build run test test-sanitize package test-package bench look format check-format deps clean
.PHONY: windows test-windows package-windows

all: build

# Every package of every purpose.
deps:
	@scripts/install-deps

# Everything, the tests included, in a debug build.
build:
	@scripts/install-deps build
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The program alone (with the printing plugin it loads), in a release build with BUILD_TESTING
# off, and started: no test packages, no tests built.
run:
	@scripts/install-deps build
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	$(RELEASE_BUILD)/app/zuduze-ridavaviz

test: build
	@scripts/install-deps test
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure

# The whole suite again, built under AddressSanitizer and UndefinedBehaviorSanitizer; any report
# fails the run. Not following __tls_get_addr keeps GCC 12's leak checker from reading a stale
# dynamic TLS entry at exit, where it crashes ("Tracer caught signal 11") depending on nothing
# more than the memory layout of the test.
test-sanitize:
	@scripts/install-deps build test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer-suppressions.txt:print_suppressions=0 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure

# The Debian package, from a release build: $(RELEASE_BUILD)/zuduze-ridavaviz_<version>_<arch>.deb
package:
	@scripts/install-deps build package
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target package

# Installs that package on this machine, starts it from its menu entry, removes it (needs root).
test-package: package
	@scripts/install-deps test
	tests/package/run $(RELEASE_BUILD)/zuduze-ridavaviz_*.deb

# Start, memory and in-process benchmarks of a release build: one table (bench/README.md).
bench:
	@scripts/install-deps build test bench
	@cmake --preset release -B $(BENCH_BUILD) -DBUILD_TESTING=ON -DZUDUZE_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) --target zuduze-ridavaviz-bench baseline-bench reference-bench inprocess-bench
	@bench/run $(BENCH_BUILD)

# A screenshot of every window of the default build; with LOOK_BEFORE=DIR, a pixel-by-pixel
# comparison with the screenshots in DIR, failing on any difference (scripts/look).
look: build
	@scripts/install-deps test
	scripts/look shoot $(LOOK_PROGRAM) $(LOOK_AFTER)
ifneq ($(LOOK_BEFORE),)
	scripts/look compare $(LOOK_BEFORE) $(LOOK_AFTER) $(LOOK_DIFF)
endif

# Every C++ file of the repository formatted by its .clang-format, with Debian's clang-format
# (check-format only reports the files that differ, and fails on any).
format:
	@scripts/install-deps format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

check-format:
	@scripts/install-deps format
	@scripts/check-format

# The program built here for 64-bit Windows with MinGW-w64, against a Qt for Windows that
# scripts/build-qt-windows builds once from Debian's own Qt source and keeps in
# ~/.cache/zuduze-ridavaviz (16 minutes or more).
windows:
	@scripts/install-deps build windows
	@qt=$$(scripts/build-qt-windows) && cmake --preset windows -DCMAKE_PREFIX_PATH="$$qt" \
		-DCMAKE_FIND_ROOT_PATH="$$qt" -DQT_HOST_PATH=/usr >/dev/null
	@cmake --build --preset windows

# The installer: $(WINDOWS_BUILD)/zuduze-ridavaviz-<version>-windows-x64.exe
package-windows: windows
	@cmake --build --preset windows --target package

# Every test of the Windows build under Wine (offscreen), then the installer installed, started
# and uninstalled under Wine in a private desktop.
test-windows: package-windows
	@scripts/install-deps test windows
	scripts/test-windows $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(BENCH_BUILD)
