# The two commands of the README: `make run` and `make test`. Both install what is missing first.
# `make test` also runs the test suite under AddressSanitizer and UndefinedBehaviorSanitizer and
# the fuzz targets for FUZZ_SECONDS in all; `make bench` runs the benchmarks of a release build.
# `make package` builds the Debian package; `make package-test` (run by CI) checks it.
BUILD ?= build
YEAR := $(shell date +%Y)
FUZZ_SECONDS ?= 230

.PHONY: deps build run test asan fuzz bench package package-test clean

deps:
	@bash deps/install.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure
	$(MAKE) --no-print-directory asan
	$(MAKE) --no-print-directory fuzz

# The Debian package velmora_<version>_<arch>.deb from the release build, in $(BUILD). Debian
# wants no statically linked programs, so velmora-render is relinked against the shared
# libraries for the package and then linked statically again (only that one link is redone).
package: build
	cmake -S . -B $(BUILD) -DVELMORA_RENDER_STATISCH=OFF >/dev/null
	cmake --build $(BUILD)
	cd $(BUILD) && rm -f velmora_*.deb && cpack -G DEB
	cmake -S . -B $(BUILD) -DVELMORA_RENDER_STATISCH=ON >/dev/null
	cmake --build $(BUILD)

# Checks the package as a user receives it: the desktop entry and metainfo, lintian, and the
# programs of the unpacked package (see paket/pruefen.sh).
package-test: package
	paket/pruefen.sh $(BUILD)

# The presets are in CMakePresets.json; both build with clang into build-asan and build-fuzz.
asan: deps
	cmake --workflow --preset asan

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	fuzz/laufen.sh build-fuzz $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_GUI=OFF >/dev/null
	cmake --build build-bench --target charts_bench start_bench ephem_bench
	build-bench/bench/charts/charts_bench
	build-bench/bench/start/start_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	build-bench/bench/ephem/ephem_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The program starts on the shipped example site; this year's file is made first if it is missing.
run: build
	test -f examples/_$(YEAR).txt || $(BUILD)/tools/ephem/velmora-ephem --year $(YEAR) \
	  --lat 52.52 --lon 13.40 --height 34 --name Berlin --out examples/_$(YEAR).txt
	cd examples && ../$(BUILD)/app/qt/velmora

clean:
	rm -rf $(BUILD)
