# The compiler flags every project of the repository shares: the program's and the tools', which
# may be built alone.
#   SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer on every object, other people's too
#   WERROR    warnings are errors
#   FUZZ      libFuzzer's coverage with the sanitizers (clang), for the reader's fuzz target
#   miv_warnings  an interface target our own targets link for their warnings
include_guard(GLOBAL)

if(SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz target's coverage and sanitizers cover the reader; libFuzzer's main is linked into the
# fuzz target alone.
if(FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

add_library(miv_warnings INTERFACE)
target_compile_options(miv_warnings INTERFACE -Wall -Wextra $<$<BOOL:${WERROR}>:-Werror>)
# The leak check's defaults (leak_check_defaults.cpp says why), in each executable of ours.
if(SANITIZE)
    target_sources(miv_warnings INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/leak_check_defaults.cpp>)
endif()
