# TOVIX_SANITIZE builds everything in the build folder with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, stopping at the first report. The flags go on every target of the
# build, since generated code (moc) and the tests are compiled into the same programs as ours;
# the Debian libraries linked in stay as they are.
option(TOVIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TOVIX_SANITIZE)
    set(tovix_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${tovix_sanitizers} -fno-omit-frame-pointer)
    add_link_options(${tovix_sanitizers})
endif()
