# make run: install what is missing, build and start the quiz.
# make test: install what is missing (test tools too), build and run every test.

BUILD_DIR := build
JOBS := $(shell nproc)

.PHONY: run test build

run: build
	./$(BUILD_DIR)/mammals-quiz

test: DEPS_FLAGS := --test
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build:
	./tools/install-deps.sh $(DEPS_FLAGS)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)
