# A thin front for the CMake presets. JOBS caps the parallel work; ONLY picks test labels (ONLY='ui|shell').
JOBS ?= $(shell nproc)
SOURCES = $(shell find src authoring tests bench -name '*.h' -o -name '*.cpp' 2>/dev/null)

.PHONY: run run-dev test bench fuzz levels gallery format check-format tidy release checked setup clean

run: release
	build/release/pairtile $(ARGS)

# The same game with the debug panel.
run-dev: setup
	@test -f build/dev/build.ninja || cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target pairtile
	build/dev/pairtile $(ARGS)

# The campaign's tests run on the optimised build: under the sanitizers they take minutes.
TESTED = $(if $(filter campaign,$(ONLY)),release,checked)

test: $(TESTED)
	ctest --preset $(TESTED) -j $(JOBS) $(if $(ONLY),-L '^($(ONLY))$$')

bench: release
	cmake --build --preset release -j $(JOBS) --target pairtile-bench
	@$(if $(DISPLAY),,scripts/setup xvfb xauth libgl1-mesa-dri)
	@# Every part runs; the bench fails if a figure of any is OVER its budget.
	status=0; \
	$(if $(DISPLAY),,xvfb-run -a -s '-screen 0 720x1280x24') build/release/pairtile-bench $(ARGS) || status=1; \
	bench/window/cpu build/release/pairtile build/release/pairtile-play || status=1; \
	bench/window/memory build/release/pairtile build/release/pairtile-play || status=1; \
	exit $$status

# Feeds random input to the readers in tests/fuzz for ten minutes; ARGS=-max_total_time=60 shortens that, and AIM=NAME
# feeds only the readers whose names begin with NAME (see tests/README.md).
fuzz: setup
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target pairtile-fuzz
	mkdir -p build/fuzz/corpus
	PAIRTILE_FUZZ_AIM='$(AIM)' build/fuzz/pairtile-fuzz -max_total_time=600 -timeout=10 -len_control=100 \
		-artifact_prefix=build/fuzz/ \
		$(ARGS) build/fuzz/corpus tests/fuzz/seeds

# Deals the levels anew from authoring/levels/source.
levels: setup
	@test -f build/release/build.ninja || cmake --preset release
	cmake --build --preset release -j $(JOBS) --target pairtile-levels
	build/release/pairtile-levels .

gallery: release
	scripts/gallery

format: setup
	@clang-format-19 -i $(SOURCES)

check-format: setup
	@clang-format-19 --dry-run --Werror $(SOURCES)

tidy:
	@scripts/setup clang-tidy-19
	cmake --preset tidy
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/tidy '/(src|authoring)/'

release checked: setup
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build --preset $@ -j $(JOBS)

setup:
	@scripts/setup

clean:
	rm -rf build
