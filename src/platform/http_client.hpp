#pragma once

#include "platform/address.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace stapelwerk {

struct HttpRequest {
    std::string address;
    std::optional<Parameters> form{}; ///< Makes it a POST.
    std::string token{};
    /// Only a request that tells nothing may use plain http and follow redirects.
    bool isPublic = false;
};

struct HttpAnswer {
    long status = 0; ///< 0 when no whole answer came.
    std::string body{};

    bool isOk() const { return status / 100 == 2; }
};

/// Sends requests without ever blocking. It must outlive them.
class HttpClient {
    struct Transfer;
    struct Session;

public:
    /// A request under way. Dropping it cancels the request: no answer comes any more.
    using Pending = std::shared_ptr<Transfer>;
    using Handler = std::function<void(const HttpAnswer&)>;

    static constexpr std::size_t mostBytes = std::size_t{1} << 20U;

    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// `handler` is called once, from a later poll(), also when the request fails or is refused.
    [[nodiscard]] Pending send(const HttpRequest& request, Handler handler);
    void poll();
    /// No request is under way.
    bool isIdle() const;

private:
    std::chrono::milliseconds timeout_;
    std::unique_ptr<Session> session_; ///< Made at the first request; most runs have none.
};

} // namespace stapelwerk
