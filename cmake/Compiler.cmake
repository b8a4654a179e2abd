set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The same arithmetic on every processor: with fused multiply-add, a stored detune of -1 comes back as 0.
add_compile_options(-Wall -Wextra -ffp-contract=off)
add_compile_definitions(QT_NO_KEYWORDS)

# A layer of the app: a static library of every source file in the given folders, and none below them.
# It links only layers beneath it.
function(vorla_add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;HIDES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_HIDES})
    else() # headers only
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${LAYER_USES})
    endif()
endfunction()
