# Every dependency is a Debian package (scripts/setup.sh installs them).
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Debian's BulletConfig.cmake carries relative paths and a missing library;
# the module finder works, so wrap its result in one target.
find_package(Bullet MODULE REQUIRED)
add_library(glintrun_bullet INTERFACE)
target_include_directories(glintrun_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(glintrun_bullet INTERFACE ${BULLET_LIBRARIES})
