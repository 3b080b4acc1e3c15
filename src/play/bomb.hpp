#pragma once

#include "base/countdown.hpp"
#include "base/random.hpp"
#include "play/scene.hpp"

namespace stapelwerk {

enum class BombState { ready, armed, spent };

struct Blast {
    Point centre;
    int age = 0; ///< In frames.
};

/// The one bomb of a level.
class Bomb {
public:
    /// Arms or disarms it, unless it is spent.
    void toggle();
    /// Keeps its state, but a press no longer sets it off until it is armed anew.
    void stopListening() { isListening_ = false; }
    /// Whether a press would set it off.
    bool isListening() const { return isListening_ && !blast_; }
    /// Spends the bomb at `point`, and shatters the breakable block there, if there is one.
    void detonate(Point point, Scene& scene, Random& random);
    /// Spends the bomb at `point` without touching the world.
    void detonate(Point point) { blast_ = Blast{point}; }
    void frame(Scene& scene);

    BombState state() const;
    const std::optional<Blast>& blast() const { return blast_; }

private:
    void shatterBlock(const Piece& block, Point point, Scene& scene, Random& random);

    bool isArmed_ = false;
    bool isListening_ = false;
    std::optional<Blast> blast_;
    std::string shardLayer_;
    Countdown cleanUpTimer_{300};
};

} // namespace stapelwerk
