find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

# What the engine hides from the layers above it.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  bullet sdl2 SDL2_image glesv2 egl freetype2 harfbuzz icu-uc icu-i18n openal nlohmann_json)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
