# Plinkory: `make run` to play, `make test` to run every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run run-tester test bench test-asan fuzz levels sounds clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

# `make run ARGS="--notify soon"` passes flags to the game (see ./build/plinkory --help).
run: build
	./$(BUILD)/plinkory $(ARGS)

# The game with the tester tools: the tester window, its start-up flags and the test scenes (see --help).
run-tester: build
	./$(BUILD)/plinkory-tester $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole game in a real window under Xvfb beside the peer game (CPU share and peak memory), then the
# Google Benchmark programs (level entry, the largest board's frame, and the engine's own).
bench: build
	python3 bench/whole_process.py --game $(BUILD)/plinkory
	./$(BUILD)/bench

test-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLINKORY_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) --timeout 900

# Every fuzz target, built with clang and libFuzzer in its own folder, run for FUZZ_SECONDS each, FUZZ_JOBS at a time.
# A finding is written to fuzz/findings/ and fails the run; once fixed, it belongs in the target's fuzz/corpus/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DPLINKORY_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz-all
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD)

levels: build
	./$(BUILD)/plinkory-levels --out assets/MapData --jobs $(JOBS)

sounds: build
	./$(BUILD)/plinkory-synth --out assets
