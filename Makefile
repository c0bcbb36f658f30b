# The two commands a new user needs:
#   make run    builds kestrel and starts it in build/run/, a scratch
#               folder holding copies of examples/ (the printer file LPT1
#               and saved device files land there too)
#   make test   builds and runs every test, once plainly and once under
#               AddressSanitizer and UndefinedBehaviorSanitizer, with
#               warnings as errors
# Each kind of build has a folder of its own, so that one never inherits
# another's settings: build/ the programs (make, make run), build-check/
# the tests (make check), build-sanitize/, build-bench/, build-fuzz/.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
# Ninja where the machine has it: it keeps every core busy across targets,
# where make waits for each library before its users. A build folder keeps
# the generator it was made with.
NINJA := $(shell command -v ninja 2>/dev/null)
generator = $(if $(NINJA),$(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja))
RUN_DIR = build/run

.PHONY: all configure run test tools check check-sanitize bench fuzz clean

all: configure
	$(CMAKE) --build build -j $(JOBS)

# The programs alone: the tests are built in build-check/. A unity build,
# as the tests' builds are: kestrel, with every mode's libraries, builds in
# half the time (about 40 s instead of 75 s on two cores).
configure:
	$(CMAKE) -S . -B build $(call generator,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALCYON_TESTS=OFF \
		-DHALCYON_WERROR=OFF -DCMAKE_UNITY_BUILD=ON

# kestrel alone, the program it starts. Copies only what is not there yet,
# so a device file saved over an example in an earlier run stays.
run: configure
	$(CMAKE) --build build -j $(JOBS) --target kestrel
	mkdir -p $(RUN_DIR)
	for f in examples/*; do [ -e $(RUN_DIR)/$${f##*/} ] || cp $$f $(RUN_DIR)/; done
	cd $(RUN_DIR) && ../bin/kestrel

test: tools check check-sanitize

# rsvg-convert renders the pictures for the checks of their shaded side, the
# label checks measure text in DejaVu Sans, and ngspice simulates the
# design's bench; all installed where the machine allows it, else those
# checks say they were skipped.
TOOL_PACKAGES = librsvg2-bin fonts-dejavu-core ngspice
tools:
	@{ command -v rsvg-convert >/dev/null 2>&1 && [ -e /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] && \
	   command -v ngspice >/dev/null 2>&1; } || \
	{ command -v apt-get >/dev/null 2>&1 && [ "$$(id -u)" = 0 ] && \
		{ apt-get install -y -qq --no-install-recommends $(TOOL_PACKAGES) >/dev/null 2>&1 || \
		  { apt-get update -qq >/dev/null 2>&1 && apt-get install -y -qq --no-install-recommends $(TOOL_PACKAGES) >/dev/null 2>&1; }; } || \
		echo "rsvg-convert, DejaVu Sans or ngspice not installed: the render, label and bench checks will say they were skipped"; }

# Line tables only (-g1): the tests' builds take about a quarter less time,
# and a failure still names its file and line. A unity build (a few of each
# program's or library's files compiled as one) takes much of the rest off;
# the few files whose file-local names meet another's are built alone.
check:
	$(CMAKE) -S . -B build-check $(call generator,build-check) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALCYON_WERROR=ON -DCMAKE_UNITY_BUILD=ON \
		"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
	$(CMAKE) --build build-check -j $(JOBS)
	cd build-check && ctest --output-on-failure -j $(JOBS)

# -O1, as the sanitizers advise: the design's searches run several times
# faster than at -O0. GCC's maybe-uninitialized warning misfires on the
# standard library under the sanitizers at -O1, so it is off here alone.
check-sanitize:
	$(CMAKE) -S . -B build-sanitize $(call generator,build-sanitize) -DCMAKE_BUILD_TYPE=Debug -DHALCYON_SANITIZE=ON -DHALCYON_WERROR=ON -DCMAKE_UNITY_BUILD=ON \
		"-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1 -Wno-maybe-uninitialized"
	$(CMAKE) --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench:
	$(CMAKE) -S . -B build-bench $(call generator,build-bench) -DCMAKE_BUILD_TYPE=Release -DHALCYON_BENCH=ON
	$(CMAKE) --build build-bench -j $(JOBS) --target sweep_bench touchstone_bench band_bench tolerance_bench
	./build-bench/bin/sweep_bench
	./build-bench/bin/touchstone_bench
	./build-bench/bin/band_bench
	./build-bench/bin/tolerance_bench

fuzz:
	./fuzz/run_all.sh $(or $(SECONDS),60)

clean:
	rm -rf build build-check build-sanitize build-bench build-fuzz
