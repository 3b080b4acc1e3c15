#pragma once

#include "play/scene.hpp"

namespace stapelwerk {

/// Scrolls the view after the level's camera targets. Stage pixels are level pixels plus offset().
class Camera {
public:
    Camera(const CameraTargets& targets, const Scene& scene);

    /// After the world's step in frame number `frame`, counted from 1.
    void follow(const Scene& scene, int frame);
    Point offset() const { return offset_; }

private:
    void followEither(const World& world, BodyId railBox, BodyId lift, int frame);

    std::optional<BodyId> sideways_;
    std::optional<BodyId> upwards_;
    Point offset_;
};

} // namespace stapelwerk
