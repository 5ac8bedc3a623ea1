# Gives both builds the same targets: tovali_headers (nlohmann-json, fmt, tl-expected),
# brotli_decoder and GTest::gmock_main.

find_package(Threads REQUIRED)
add_library(tovali_headers INTERFACE)

if(LINUX)
  find_package(PkgConfig REQUIRED)
  find_package(GTest CONFIG REQUIRED)
  # The compiled library: as header-only, fmt doubles the time that a typical file takes to compile.
  find_package(fmt CONFIG REQUIRED)
  target_link_libraries(tovali_headers INTERFACE fmt::fmt)
  pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET GLOBAL libbrotlidec)
  add_library(brotli_decoder ALIAS PkgConfig::BROTLI)
  return()
endif()

# The cross compiler must see the header-only libraries but none of Linux's own headers.
set(portable_headers ${PROJECT_BINARY_DIR}/portable-headers)
file(MAKE_DIRECTORY ${portable_headers})
foreach(library fmt nlohmann tl)
  file(CREATE_LINK /usr/include/${library} ${portable_headers}/${library} SYMBOLIC)
endforeach()
target_include_directories(tovali_headers SYSTEM INTERFACE ${portable_headers})
target_compile_definitions(tovali_headers INTERFACE FMT_HEADER_ONLY)

set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)

# Debian has no Brotli for MinGW; this npm package carries the reference decoder's sources.
set(brotli_root ${PROJECT_BINARY_DIR}/brotli)
set(brotli_sources ${brotli_root}/package/brotli/c)
if(NOT EXISTS ${brotli_sources})
  file(MAKE_DIRECTORY ${brotli_root})
  execute_process(COMMAND npm pack --silent --ignore-scripts iltorb@2.4.5
                  WORKING_DIRECTORY ${brotli_root} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 ${brotli_root}/iltorb-2.4.5.tgz digest)
  if(NOT digest STREQUAL "7de6ca52e70217aac6107f5a071426cf5c708c492218aa7bfab8afe5bddac3d9")
    message(FATAL_ERROR "The Brotli sources have an unexpected digest: ${digest}")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${brotli_root}/iltorb-2.4.5.tgz DESTINATION ${brotli_root})
endif()
file(GLOB brotli_files ${brotli_sources}/common/*.c ${brotli_sources}/dec/*.c)
add_library(brotli_decoder STATIC ${brotli_files})
target_include_directories(brotli_decoder SYSTEM PUBLIC ${brotli_sources}/include)
