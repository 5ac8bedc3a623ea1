# The README describes these targets. ONLY narrows a test area, as in
# `make test-screens ONLY=catalog`.

JOBS ?= $(shell nproc)
ONLY ?=

export PATH := $(CURDIR)/build/node/node_modules/.bin:$(PATH)

CPP_FILES = $(shell find native server e2e bench -name '*.cpp' -o -name '*.h')
SHELL_SCRIPTS = $(shell grep -rlE '^.!/bin/(ba)?sh' .ci tools)
PLAYWRIGHT = npx playwright test --workers=$(shell expr \( $(JOBS) + 1 \) / 2)

# $(call build,preset[,targets])
build = cmake --preset $1 >/dev/null && \
	cmake --build --preset $1 --parallel $(JOBS) $(if $2,--target $2)

# $(call native_tests,preset); one at a time, since some press real keys on the shared display.
native_tests = $(call build,$1,$(if $(ONLY),$(ONLY)_tests,tests)) && \
	tools/with-desktop ctest --preset $1 $(if $(ONLY),--tests-regex '^$(ONLY)$$')

AREAS = test-page test-native test-screens test-program test-sanitize test-threads test-wine \
	test-windows

.NOTPARALLEL:
.PHONY: run test check format bench windows dependencies server page $(AREAS)

run:
	tools/install-dependencies --run-only
	$(call build,linux,Tovali tovali-server)
	tools/run-with-server

test: check $(AREAS)

check: dependencies
	npm run check
	@clang-format --dry-run --Werror $(CPP_FILES)
	shellcheck $(SHELL_SCRIPTS)

format: dependencies
	npm run format
	@clang-format -i $(CPP_FILES)

test-page: server
	npx vitest run --maxWorkers=$(JOBS) $(ONLY)

test-native: dependencies
	$(call native_tests,linux)

test-sanitize: dependencies
	$(call native_tests,sanitize)

# The modules in which several threads share state.
test-threads: dependencies
	$(call build,threads,framework_tests plugins_tests)
	tools/with-desktop ctest --preset threads --tests-regex '^(framework|plugins)$$'

test-wine: dependencies
	$(call native_tests,windows)

test-screens: server page
	$(PLAYWRIGHT) $(ONLY) --project=screens

test-program: server
	$(call build,linux,Tovali-test)
	$(PLAYWRIGHT) $(ONLY) --project=program

test-windows: dependencies
	$(call build,windows,Tovali Tovali-test stand_in_loader)
	$(PLAYWRIGHT) $(ONLY) --project=windows

bench: server page
	$(call build,linux,Tovali-test)
	@rm -rf build/bench
	status=0; \
	npx vitest run --config bench/vitest.config.ts --passWithNoTests $(ONLY) || status=1; \
	npx playwright test --workers=1 --pass-with-no-tests $(ONLY) --project=bench || status=1; \
	node bench/support/printFigures.mjs build/bench/figures.jsonl && exit $$status

windows: dependencies
	$(call build,windows,installer)

dependencies:
	@tools/install-dependencies

server: dependencies
	$(call build,linux,tovali-server)

page: dependencies
	npm run build
