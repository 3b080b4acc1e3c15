#pragma once

#include <memory>

namespace stapelwerk {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a C library's handle and gives it back through `release`.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace stapelwerk
