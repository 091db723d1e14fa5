# The two commands of the README. Both install what is missing first.
BUILD := build

.PHONY: all build run test deps clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	$(BUILD)/shell/zuduze-ridavaviz

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure

clean:
	rm -rf $(BUILD)
