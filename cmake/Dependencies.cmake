# Third-party libraries. Their Debian packages are listed in scripts/packages.txt.

find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Xml Svg Network Multimedia Concurrent DBus WebEngineWidgets WebChannel LinguistTools Test)
find_package(Boost REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample libswscale)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Oath REQUIRED IMPORTED_TARGET liboath)
pkg_check_modules(QrEncode REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
find_library(YUV_LIBRARY yuv REQUIRED)

# Qt's targets add one macro per linked module. Nothing here reads them, and they would stop targets that link
# different modules from sharing a precompiled header.
get_directory_property(imported IMPORTED_TARGETS)
list(FILTER imported INCLUDE REGEX "^Qt5::")
foreach(module IN LISTS imported)
    set_target_properties(${module} PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")
endforeach()
add_compile_definitions(QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB)
