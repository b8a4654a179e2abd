if(ANDROID)
    set(default_device_type android)
elseif(IOS)
    set(default_device_type ios)
else()
    set(default_device_type desktop)
endif()

set(VORLA_VERSION "1.2.0.31" CACHE STRING "The version text in the About popup")
set(VORLA_DEVICE_TYPE ${default_device_type} CACHE STRING "desktop, android or ios")
set_property(CACHE VORLA_DEVICE_TYPE PROPERTY STRINGS desktop android ios)
option(VORLA_DEBUG "Show the frame-rate and memory monitor" OFF)
option(VORLA_SHOW_MENU "Open the start menu; when off, the sample-loop screen" ON)
set(VORLA_SONVALE_LINK "https://sonvale.example" CACHE STRING "The sound engine's web page")
set(VORLA_OSTREVANE_LINK "https://ostrevane.example" CACHE STRING "Ostrevane's web page")
set(VORLA_PRIVACY_LINK "https://ostrevane.example/privacy" CACHE STRING "The privacy policy")

# One build of the app: the same libraries under a main.cpp with its own settings.
function(vorla_add_program name)
    cmake_parse_arguments(PROGRAM "" "DEVICE_TYPE;SHOW_MENU" "" ${ARGN})
    set(enumerator_desktop Desktop)
    set(enumerator_android Android)
    set(enumerator_ios Ios)
    if(NOT DEFINED enumerator_${PROGRAM_DEVICE_TYPE})
        message(FATAL_ERROR "The device type is desktop, android or ios, not '${PROGRAM_DEVICE_TYPE}'")
    endif()

    qt_add_executable(${name} src/app/program/main.cpp)
    target_link_libraries(${name} PRIVATE vorla_app vorla_qt)
    target_compile_definitions(${name} PRIVATE
        VORLA_VERSION="${VORLA_VERSION}"
        VORLA_DEVICE_TYPE=${enumerator_${PROGRAM_DEVICE_TYPE}}
        VORLA_DEBUG=$<IF:$<BOOL:${VORLA_DEBUG}>,true,false>
        VORLA_SHOW_MENU=$<IF:$<BOOL:${PROGRAM_SHOW_MENU}>,true,false>)
    # Through a header, since an address may hold a '#' that no compiler command line carries.
    target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()

file(CONFIGURE OUTPUT generated/BuildLinks.h CONTENT [[
#define VORLA_SONVALE_LINK R"link(@VORLA_SONVALE_LINK@)link"
#define VORLA_OSTREVANE_LINK R"link(@VORLA_OSTREVANE_LINK@)link"
#define VORLA_PRIVACY_LINK R"link(@VORLA_PRIVACY_LINK@)link"
]] @ONLY)
