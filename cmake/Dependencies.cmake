# Every outside library comes from a Debian package (scripts/bootstrap). Each gets one imported target here, so a
# folder of src/ names what it may use and nothing else.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)

# Debian's Bullet CMake config is broken; CMake's own module works.
find_package(Bullet REQUIRED)
add_library(sq::bullet INTERFACE IMPORTED)
target_include_directories(sq::bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} /usr/include/bullet)
target_link_libraries(sq::bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(sq::recast INTERFACE IMPORTED)
target_include_directories(sq::recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(sq::recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
add_library(sq::sdl2 INTERFACE IMPORTED)
target_link_libraries(sq::sdl2 INTERFACE SDL2::SDL2)
add_library(sq::gl INTERFACE IMPORTED)
target_link_libraries(sq::gl INTERFACE PkgConfig::EPOXY)
add_library(sq::imgui INTERFACE IMPORTED)
target_include_directories(sq::imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIRS})
target_link_libraries(sq::imgui INTERFACE PkgConfig::IMGUI)

find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include/stb REQUIRED)
add_library(sq::stb INTERFACE IMPORTED)
target_include_directories(sq::stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

set(SQ_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Interface font")
