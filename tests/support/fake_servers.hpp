#pragma once

#include "online/settings.hpp"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace stapelwerk {

struct ServedRequest {
    std::map<std::string, std::string> form;
    std::string authorization;
};

struct ServedAnswer {
    std::string body{};
    int status = 200;
    std::string redirect{};
    bool stalls = false;
};

/// A social network and a score server on loopback. Unless told otherwise, they let Ada log in
/// and know her two friends.
class FakeServers {
public:
    FakeServers();
    ~FakeServers();
    FakeServers(const FakeServers&) = delete;
    FakeServers& operator=(const FakeServers&) = delete;

    std::string address(const std::string& path) const;
    Settings settings() const;
    /// One for each request to come; the last is repeated.
    void answer(const std::string& path, std::vector<ServedAnswer> answers);
    std::vector<ServedRequest> requestsTo(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string friendRecord(const std::string& name, const std::string& picture, int points);

} // namespace stapelwerk
