#pragma once

namespace stapelwerk {

/// Earned once the counter under `key` is greater than `threshold`.
struct Trophy {
    const char* key;
    int threshold;
};

namespace trophy {

inline constexpr Trophy winner{"winner", 65};
inline constexpr Trophy loser{"loser", 20};
inline constexpr Trophy explosion{"explosion", 8};
inline constexpr Trophy toucher{"toucher", 2000};
inline constexpr Trophy slowest{"slowest", 20};
inline constexpr Trophy fastest{"fastest", 6};

/// A win is slow when it takes longer than the one, and fast when it takes less than the other.
inline constexpr int slowSeconds = 100;
inline constexpr int fastSeconds = 15;

} // namespace trophy
} // namespace stapelwerk
