#pragma once

#include "platform/speaker.hpp"

#include <filesystem>
#include <memory>

namespace stapelwerk {

/// The sound device, opened when it is first needed. Without one it stays silent.
class Mixer final : public Speaker {
public:
    explicit Mixer(const std::filesystem::path& assets);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void playTune(const std::string& name, int times) override;
    void stopTune() override;
    void playJingle(const std::string& name) override;
    void stopAll() override;

private:
    struct Device;

    bool open();
    bool isOpen() const;
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder_;
    std::unique_ptr<Device> device_;
};

} // namespace stapelwerk
