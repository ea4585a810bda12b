# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
YEAR := $(shell date +%Y)

.PHONY: deps build run test clean

deps:
	@bash deps/install.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure

run: build
	cd examples && ../$(BUILD)/tools/render/velmora-render --trace --dump sonne

clean:
	rm -rf $(BUILD)
