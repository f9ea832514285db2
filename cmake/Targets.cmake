# One function per kind of target. A target is made of every source file below the folder that declares it.
#
# Headers are included by their folder's public name ("base/Log.h", "WindowModule/Window/BaseWnd.h"). That name
# is visible only to targets that list the folder's target under USES, which keeps includes pointing one way.
#
# Common arguments:
#   USES <targets>     libraries that the target's own headers need; passed on to its users
#   PRIVATE <targets>  libraries that only its source files need
#   PCH core|widgets   the precompiled header (default: widgets)
#   SOURCES <files>    explicit sources, in place of the whole folder
#   EXCLUDE <regex>    files of the folder that belong to another target

function(_corvane_add_precompiled_header name)
    set(source ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(pch_${name} OBJECT ${source})
    target_link_libraries(pch_${name} PUBLIC Qt5::Widgets Qt5::Test)
    target_precompile_headers(pch_${name} PRIVATE ${ARGN})
endfunction()

set(coreHeaders
    <algorithm> <array> <atomic> <chrono> <condition_variable> <deque> <functional> <map> <memory> <mutex>
    <optional> <set> <shared_mutex> <string> <thread> <unordered_map> <vector> <QtCore>)
set(widgetHeaders ${coreHeaders} <QtGui> <QtWidgets>)
_corvane_add_precompiled_header(core ${coreHeaders})
_corvane_add_precompiled_header(widgets ${widgetHeaders})
if(BUILD_TESTING)
    _corvane_add_precompiled_header(tests ${widgetHeaders} <QtTest> <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(pch_tests PUBLIC GTest::gmock)
endif()

function(corvane_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB listFile CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        if(listFile)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Declares <target>_headers, through which this folder's headers are found as "<publicName>/...".
function(_corvane_publish_headers target publicName)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${publicName} SYMBOLIC)
    add_library(${target}_headers INTERFACE)
    target_include_directories(${target}_headers INTERFACE ${root})
endfunction()

function(_corvane_set_up target)
    cmake_parse_arguments(ARG "" "PCH;EXCLUDE" "USES;PRIVATE;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp *.h)
    endif()
    if(ARG_EXCLUDE)
        list(FILTER ARG_SOURCES EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT ARG_PCH)
        set(ARG_PCH widgets)
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC Qt5::Core ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM pch_${ARG_PCH})
    set_target_properties(${target} PROPERTIES AUTOMOC ON DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)

    # By itself moc runs again only when a file that it has seen changes, and so misses new ones.
    if(NOT "${ARG_SOURCES}" STREQUAL "$CACHE{${target}_MOC_SOURCES}")
        set(${target}_MOC_SOURCES "${ARG_SOURCES}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# corvane_add_library(<target> [AS <public name>] [OBJECT] ...): a shared library, so that its singletons exist
# once per process; with OBJECT, one of several folders that are linked into one library.
function(corvane_add_library target)
    cmake_parse_arguments(ARG "OBJECT" "AS" "" ${ARGN})
    if(NOT ARG_AS)
        set(ARG_AS ${target})
    endif()
    if(ARG_OBJECT)
        add_library(${target} OBJECT)
    else()
        add_library(${target} SHARED)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME corvane_${target})
        install(TARGETS ${target} DESTINATION .)
    endif()
    _corvane_publish_headers(${target} ${ARG_AS})
    _corvane_set_up(${target} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PUBLIC ${target}_headers)
endfunction()

# corvane_add_plugin(<target> ...): the loadable file "<target>.so" in the application folder.
function(corvane_add_plugin target)
    add_library(${target} MODULE)
    set_target_properties(${target} PROPERTIES PREFIX "")
    _corvane_set_up(${target} ${ARGN})
    install(TARGETS ${target} DESTINATION .)
endfunction()

# corvane_add_program(<target> ...): an executable in the application folder.
function(corvane_add_program target)
    add_executable(${target})
    _corvane_set_up(${target} ${ARGN})
    install(TARGETS ${target} DESTINATION .)
endfunction()

# corvane_add_tests(<module> [TIMEOUT <seconds>] [LABEL <label>] ...): the executable test_<module>. Each *Test.cpp
# file is one CTest test, "<module>/<file>", with a display, a loopback network and a data folder of its own, so that
# tests run side by side do not meet. The label "threads" marks the tests that the thread sanitizer runs
# (ctest -L threads).
function(corvane_add_tests module)
    cmake_parse_arguments(ARG "" "TIMEOUT;LABEL" "" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    set(target test_${module})
    add_executable(${target})
    _corvane_set_up(${target} PCH tests ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE test_main)

    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "Test\\.cpp$")
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        add_test(NAME ${module}/${name}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-display ${PROJECT_SOURCE_DIR}/scripts/own-loopback
                $<TARGET_FILE:${target}> --source=${name}.cpp)
        set_tests_properties(${module}/${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
        if(ARG_LABEL)
            set_tests_properties(${module}/${name} PROPERTIES LABELS ${ARG_LABEL})
        endif()
        _corvane_set_sanitizer_options(${module}/${name})
    endforeach()
endfunction()

# What the sanitizers are told in a test, and in the programs that it starts.
function(_corvane_set_sanitizer_options test)
    set(support ${PROJECT_SOURCE_DIR}/tests/support)
    # The leak checker's own record of each thread's dynamic TLS misreads the blocks of the web engine's libraries
    # under this C library, and then crashes; without it, those blocks are scanned as the heap memory that they are.
    if(CORVANE_SANITIZERS MATCHES "address")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=intercept_tls_get_addr=0"
            "LSAN_OPTIONS=suppressions=${support}/LeakSuppressions.txt:print_suppressions=0")
    endif()
    # Undefined behaviour fails the test, as memory errors do.
    if(CORVANE_SANITIZERS MATCHES "undefined")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    if(CORVANE_SANITIZERS MATCHES "thread")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "TSAN_OPTIONS=suppressions=${support}/ThreadSuppressions.txt:second_deadlock_stack=1:print_suppressions=0")
    endif()
endfunction()

