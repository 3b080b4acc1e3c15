#pragma once

#include "platform/offscreen.hpp"
#include "views/application.hpp"
#include "views/level_view.hpp"

#include <iostream>

namespace stapelwerk {

/// Remembers what would be heard.
class SilentSpeaker final : public Speaker {
public:
    void playTune(const std::string& name, int /*times*/) override { tune = name; }
    void stopTune() override { tune.clear(); }
    void playJingle(const std::string& name) override { jingles.push_back(name); }
    void stopAll() override { stopTune(); }

    std::string tune;
    std::vector<std::string> jingles;
};

struct SessionOptions {
    std::filesystem::path dataFolder{}; ///< Empty: progress is thrown away.
    std::uint64_t seed = 1;
    Settings settings = buildSettings();
    Size output = stage.bounds().size();
    int drawEvery = 1; ///< Long runs draw only every so many frames.
    std::chrono::milliseconds httpTimeout = std::chrono::seconds(15);
};

/// The real application without a window or a sound device, as fast as it can run.
class Session {
public:
    explicit Session(const SessionOptions& options = {});

    void openLevel(int number);
    void press(Point point);
    void move(Point point);
    void release();
    void tap(Point point);
    /// In even steps, a frame after each.
    void glide(Point to, int steps);
    void frames(int count);
    void send(Input::Kind kind) { application.handle({kind}); }
    void draw() { application.draw(screen.canvas()); }

    int framesRun() const { return framesRun_; }
    Navigator& navigator() { return application.context().navigator; }
    /// Null on other screens.
    const LevelView* levelView();

    SilentSpeaker speaker;
    KeyValueFile store;
    HttpClient http;
    std::vector<std::string> openedAddresses;
    Offscreen screen;
    Application application;

private:
    int drawEvery_;
    int framesRun_ = 0;
    Point pointer_;
};

} // namespace stapelwerk
