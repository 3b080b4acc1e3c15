/*
 * Writes each tune as an .ogg file, named after the tune, into the directory given as the only
 * argument, creating it if needed; the first exception ends the run with files already written
 * left in place.
 */
#include "mixer.hpp"
#include "ogg_writer.hpp"
#include "tunes.hpp"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    using namespace stapelwerk::sounds;

    if (argc != 2) {
        std::cerr << "usage: stapelwerk-sounds DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        for (const Tune& tune : allTunes()) {
            writeOgg(directory / (tune.name + ".ogg"), mix(tune));
        }
    } catch (const std::exception& error) {
        std::cerr << "stapelwerk-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
