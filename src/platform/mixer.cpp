/*
 * Plays one tune at a time and short jingles over it, from .ogg files through SDL_mixer. The first
 * play call opens the device; a failed opening is remembered and not tried again, and later play
 * calls then do nothing. Stopping never opens it.
 */
#include "platform/mixer.hpp"

#include "platform/sdl.hpp"

#include <SDL_mixer.h>

#include <map>

namespace stapelwerk {

struct Mixer::Device {
    Device()
        : isOpen(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {}
    ~Device() {
        // The sounds must be freed before the audio is closed, and the members' own destructors
        // would run only after this body.
        tune.reset();
        jingles.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool isOpen;
    Owned<Mix_Music, Mix_FreeMusic> tune;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> jingles;
};

Mixer::Mixer(const std::filesystem::path& assets) : folder_(assets / "sounds") {}

Mixer::~Mixer() = default;

bool Mixer::open() {
    if (!device_) {
        device_ = std::make_unique<Device>();
    }
    return isOpen();
}

bool Mixer::isOpen() const {
    return device_ && device_->isOpen;
}

std::filesystem::path Mixer::fileOf(const std::string& name) const {
    return folder_ / (name + ".ogg");
}

void Mixer::playTune(const std::string& name, int times) {
    if (open()) {
        device_->tune.reset(
            checked(Mix_LoadMUS(fileOf(name).c_str()), "load " + fileOf(name).string()));
        Mix_PlayMusic(device_->tune.get(), times);
    }
}

void Mixer::stopTune() {
    if (isOpen()) {
        // Mix_FreeMusic also halts a tune that is playing, so no separate stop is needed.
        device_->tune.reset();
    }
}

void Mixer::playJingle(const std::string& name) {
    if (!open()) {
        return;
    }
    // A jingle stays loaded after its first use, so that playing it again reads no file.
    auto& jingle = device_->jingles[name];
    if (!jingle) {
        jingle.reset(checked(Mix_LoadWAV(fileOf(name).c_str()), "load " + fileOf(name).string()));
    }
    Mix_PlayChannel(-1, jingle.get(), 0);
}

void Mixer::stopAll() {
    if (isOpen()) {
        stopTune();
        Mix_HaltChannel(-1);
    }
}

} // namespace stapelwerk
