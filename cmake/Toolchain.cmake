# Compiler, linker and output settings shared by every target.

option(CORVANE_WARNINGS_AS_ERRORS "Stop the build at the first warning" OFF)
set(CORVANE_SANITIZERS "" CACHE STRING "Value of -fsanitize=, such as address,undefined")

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -DQT_NO_DEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# -fPIC also for executables: Qt asks for it, and it lets every target reuse the same precompiled headers.
add_compile_options(-Wall -Wextra -fPIC -pthread)
if(CORVANE_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(CORVANE_SANITIZERS)
    add_compile_options(-fsanitize=${CORVANE_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVANE_SANITIZERS})
endif()

# A library that calls into a layer it does not name fails to link.
add_link_options(LINKER:--no-undefined)

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that all checkouts and worktrees share one cache. The cache keeps
# its check of headers changed while they were compiled: an object of the old header would be stored under the new
# one's content.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

# The build lays out a complete application folder: programs, libraries, plugins and resources side by side.
set(CORVANE_APP_DIR ${PROJECT_BINARY_DIR}/app)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CORVANE_APP_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CORVANE_APP_DIR})
set(CMAKE_INSTALL_RPATH $ORIGIN)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
