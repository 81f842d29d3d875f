# Strict warnings and checks for the project's own targets only. They stop the build only when
# asked (scripts/test does): a packager's newer compiler may well find something new to warn
# about, and that must not keep anyone from building the game.
option(TOVIX_WERROR "Treat compiler warnings in the project's own code as errors" OFF)

function(tovix_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
        -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
        $<$<BOOL:${TOVIX_WERROR}>:-Werror>)
    # The same builds check the standard library's preconditions, as some distributions' package
    # builds do, so that a broken one aborts in the tests rather than in a user's game.
    target_compile_definitions(${target} PRIVATE $<$<BOOL:${TOVIX_WERROR}>:_GLIBCXX_ASSERTIONS>)
endfunction()
