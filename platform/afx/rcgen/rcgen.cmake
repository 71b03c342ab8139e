# The resource tool: compiles a resource script into a table of dialog templates and bitmaps
# (see afx/AfxResource.h). It reads the style constants from afx/AfxStyles.h and links none
# of our libraries. The top folder includes this file before anything else: a target's
# build steps come in the build's order of definition, and the module's compiles wait for
# the resource table (cmake/Vur.cmake, vur_resources), so the tool is built first.
file(GLOB rcgen_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(rcgen ${rcgen_srcs})
target_include_directories(rcgen PRIVATE ${PROJECT_SOURCE_DIR}/platform)
vur_flags(rcgen)
