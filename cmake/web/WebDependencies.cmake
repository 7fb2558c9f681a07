# The web build's outside libraries, built for wasm by scripts/web from Debian's source packages into folders
# it names in SQ_WEB_* variables; the header-only ones are the desktop's own -dev packages. The sq:: targets
# are the desktop's, so src/ builds unchanged.
foreach(var SQ_WEB_SDL2 SQ_WEB_BULLET SQ_WEB_RECAST SQ_WEB_IMGUI SQ_WEB_HEADERS)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    set(${var} "$ENV{${var}}")
  endif()
  if("${${var}}" STREQUAL "" OR NOT IS_DIRECTORY "${${var}}")
    message(FATAL_ERROR "${var} does not name a folder: build the web version with scripts/web --build")
  endif()
endforeach()

# Every target compiles with exceptions (routines and missing references use them) and finds the standard
# <coroutine> (the web compiler's library still keeps it in std::experimental) and the GL header first.
add_compile_options(-fexceptions)
# The compiler's own note that its library's coroutines still live in std::experimental (the shim above).
# and the '$' of the page's script arguments in EM_ASM blocks.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include ${SQ_WEB_HEADERS})

add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(sq::sdl2 INTERFACE IMPORTED)
# -I, not -isystem: Emscripten's own SDL 1.2 headers sit on its system path ahead of any -isystem folder.
target_compile_options(sq::sdl2 INTERFACE -I${SQ_WEB_SDL2}/include/SDL2)
target_link_libraries(sq::sdl2 INTERFACE ${SQ_WEB_SDL2}/lib/libSDL2.a)

add_library(sq::bullet INTERFACE IMPORTED)
target_include_directories(sq::bullet SYSTEM INTERFACE ${SQ_WEB_BULLET}/include/bullet)
target_link_libraries(sq::bullet INTERFACE ${SQ_WEB_BULLET}/lib/libBulletDynamics.a
  ${SQ_WEB_BULLET}/lib/libBulletCollision.a ${SQ_WEB_BULLET}/lib/libLinearMath.a)

add_library(sq::recast INTERFACE IMPORTED)
target_include_directories(sq::recast SYSTEM INTERFACE ${SQ_WEB_RECAST}/include/recastnavigation)
target_link_libraries(sq::recast INTERFACE ${SQ_WEB_RECAST}/lib/libDetourCrowd.a
  ${SQ_WEB_RECAST}/lib/libDetour.a ${SQ_WEB_RECAST}/lib/libRecast.a)

add_library(sq::imgui INTERFACE IMPORTED)
target_include_directories(sq::imgui SYSTEM INTERFACE ${SQ_WEB_IMGUI}/include)
target_compile_definitions(sq::imgui INTERFACE IMGUI_IMPL_OPENGL_ES3)
target_link_libraries(sq::imgui INTERFACE ${SQ_WEB_IMGUI}/lib/libimgui.a)

add_library(sq::gl INTERFACE IMPORTED)
target_link_options(sq::gl INTERFACE -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)

add_library(sq::stb INTERFACE IMPORTED)
target_include_directories(sq::stb SYSTEM INTERFACE ${SQ_WEB_HEADERS}/stb)

set(SQ_RUNTIME_ASSETS_DIR "/assets")
# The fonts travel in the page's preloaded data, at the paths the desktop build reads them from.
set(SQ_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Interface font")
