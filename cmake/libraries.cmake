find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image>=2.6 SDL2_ttf>=2.20 SDL2_mixer)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl>=7.87)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(box2d 2.4.1 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)

find_file(STAPELWERK_FONT Quicksand-Bold.ttf REQUIRED PATHS /usr/share/fonts/truetype/quicksand)
find_file(STAPELWERK_FALLBACK_FONT DejaVuSans-Bold.ttf REQUIRED
    PATHS /usr/share/fonts/truetype/dejavu)
