# make run: install what is missing, build and start the quiz.
# make test: install what is missing (test tools too), build and run every
#     test; then build it all again with the sanitizers in a directory of its
#     own and run the tests there too.
# make bench: the same set-up as make test; then measure start-up, memory,
#     screen switches and a check on this machine.

BUILD_DIR := build
SANITIZE_DIR := build-sanitize
JOBS := $(shell nproc)
TESTING := ON

.PHONY: run test bench build

run: TESTING := OFF
run: build
	./$(BUILD_DIR)/mammals-quiz

test: DEPS_FLAGS := --test
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAMMALS_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

bench: DEPS_FLAGS := --test
bench: build
	xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench.sh $(BUILD_DIR)

build:
	./tools/install-deps.sh $(DEPS_FLAGS)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$(TESTING)
	cmake --build $(BUILD_DIR) -j $(JOBS)
