# Lists every source file below a folder, so that adding a file needs no change to the build.
function(sources_below folder result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT found)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
        set(found ${CMAKE_BINARY_DIR}/Empty.cpp)
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A static library made of one folder.
function(add_folder_library name folder)
    sources_below(${folder} sources)
    add_library(${name} STATIC ${sources})
endfunction()
