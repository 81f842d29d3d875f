# TOVIX_SANITIZE builds everything in the build folder with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, stopping at the first report. The flags go on every target of the
# build, since generated code (moc) and the tests are compiled into the same programs as ours;
# the Debian libraries linked in stay as they are.
option(TOVIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(tovix_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
if(TOVIX_SANITIZE)
    add_compile_options(${tovix_sanitizers} -fno-omit-frame-pointer)
    add_link_options(${tovix_sanitizers})
endif()
# With TOVIX_BUILD_FUZZ every library the fuzz targets drive carries libFuzzer's coverage
# instrumentation and the same sanitizers; the whole build folder is compiled that way, so it is
# one for the fuzz targets alone.
if(TOVIX_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TOVIX_BUILD_FUZZ needs clang for libFuzzer, not "
            "${CMAKE_CXX_COMPILER_ID}: configure with `cmake --preset fuzz` or CXX=clang++.")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link ${tovix_sanitizers} -g -O1)
    add_link_options(${tovix_sanitizers})
endif()
