# The browser build's libraries, under the names the native build gets from pkg-config and find_package,
# so src/ links the same targets either way. Header-only libraries come from the machine's Debian packages;
# Bullet is compiled from Debian's source package, unpacked into the build folder at configure time; GL and
# AL are the browser's WebGL 2 and Web Audio through emscripten's libraries.

# The machine's headers are staged one folder each, so no other host header can shadow emscripten's libc.
set(VANTAGE_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-include")
foreach(entry nlohmann:/usr/include/nlohmann glm:/usr/include/glm stb:/usr/include/stb)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "The browser build needs ${source}: run scripts/install-deps.sh web")
  endif()
  file(MAKE_DIRECTORY "${VANTAGE_HOST_HEADERS}/${name}")
  file(CREATE_LINK "${source}" "${VANTAGE_HOST_HEADERS}/${name}/${name}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${VANTAGE_HOST_HEADERS}/nlohmann")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${VANTAGE_HOST_HEADERS}/glm")

# Emscripten's libc++ lacks a few C++20 pieces the code uses; the bridging headers stand in for them.
add_library(vantage_web_compat INTERFACE)
target_include_directories(vantage_web_compat SYSTEM INTERFACE "${PROJECT_SOURCE_DIR}/src/platform/compat/web")

# stb's implementations, which the native build links as Debian's libstb.
set(stb_source "${CMAKE_BINARY_DIR}/stb/stb_implementations.cpp")
file(WRITE "${stb_source}.new" [=[
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
]=])
file(COPY_FILE "${stb_source}.new" "${stb_source}" ONLY_IF_DIFFERENT)
add_library(vantage_stb STATIC "${stb_source}")
target_include_directories(vantage_stb SYSTEM PUBLIC "${VANTAGE_HOST_HEADERS}/stb/stb")
add_library(PkgConfig::STB ALIAS vantage_stb)

# Bullet: Debian's sources, fetched once per build folder with the ordinary Debian tools.
set(VANTAGE_BULLET_DIR "${CMAKE_BINARY_DIR}/_deps/bullet")
if(NOT EXISTS "${VANTAGE_BULLET_DIR}/src/btBulletDynamicsAll.cpp")
  message(STATUS "Fetching Bullet's sources with apt-get source")
  execute_process(
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-bullet-source.sh" "${CMAKE_BINARY_DIR}/_deps"
    RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "Bullet's sources could not be fetched (see above); the browser build needs them")
  endif()
endif()
# Bullet ships one source that includes all of each of its libraries, which builds fastest.
add_library(vantage_bullet STATIC
  "${VANTAGE_BULLET_DIR}/src/btLinearMathAll.cpp"
  "${VANTAGE_BULLET_DIR}/src/btBulletCollisionAll.cpp"
  "${VANTAGE_BULLET_DIR}/src/btBulletDynamicsAll.cpp")
target_include_directories(vantage_bullet SYSTEM PUBLIC "${VANTAGE_BULLET_DIR}/src")
target_compile_options(vantage_bullet PRIVATE -w)
# Its sources are already one file a library; batched together they would only lose the parallel build.
set_target_properties(vantage_bullet vantage_stb PROPERTIES UNITY_BUILD OFF)
add_library(PkgConfig::BULLET ALIAS vantage_bullet)

# The browser's GL and AL; GLFW and X11 have no part in the page.
add_library(vantage_web_gl INTERFACE)
target_link_options(vantage_web_gl INTERFACE -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(OpenGL::GL ALIAS vantage_web_gl)
add_library(vantage_web_al INTERFACE)
target_link_libraries(vantage_web_al INTERFACE openal)
add_library(PkgConfig::OPENAL ALIAS vantage_web_al)
add_library(PkgConfig::GLFW INTERFACE IMPORTED)
add_library(X11::X11 INTERFACE IMPORTED)

# The engine's fault guard catches scene faults thrown in game code, so exceptions are on everywhere.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's JavaScript optimiser needs acorn, which Debian keeps in /usr/share/nodejs; a Node.js from
# elsewhere (NodeSource's) does not look there by itself.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
endif()
