#pragma once

#include "base/countdown.hpp"
#include "play/scene.hpp"

namespace stapelwerk {

inline constexpr double longestPull = 100;
inline constexpr Accuracy shootingAccuracy{10, 10};

enum class ShotState { queued, waiting, pulled, released };

/// Hands out a level's shots one after the other. Points are level pixels.
class Slingshot {
public:
    explicit Slingshot(const Level& level);

    /// The name that shot `index` has in the scene once it is released.
    static std::string bodyName(std::size_t index);

    /// Whether a press at `point` would take a waiting shot.
    bool offers(Point point) const;
    void press(Point point);
    void pull(Point point, Scene& scene);
    void release(Scene& scene);
    void frame();

    ShotState stateOf(std::size_t index) const;
    std::size_t releasedCount() const { return next_; }
    bool isEmpty() const { return next_ == shots_.size(); }
    /// The shot that waits or is being pulled, if there is one, and where it is.
    const Shot* loaded() const;
    Point position() const { return position_; }
    /// Where the pulled shot would be in the frames after its release.
    const std::vector<Point>& dots() const { return dots_; }

private:
    void handOut();
    BodyDef launchedBody() const;
    void traceFlight(World& world, const BodyDef& body);

    std::vector<Shot> shots_;
    bool previewInLiveWorld_;
    std::size_t next_ = 0;
    ShotState state_ = ShotState::queued; ///< Of the next shot.
    Point position_;
    std::vector<Point> dots_;
    Countdown handOutTimer_{2000};
};

} // namespace stapelwerk
