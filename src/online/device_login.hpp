#pragma once

#include "base/countdown.hpp"
#include "online/settings.hpp"
#include "platform/platform.hpp"

namespace stapelwerk {

/// What the player has to do in the browser.
struct LoginPrompt {
    std::string code;
    std::string address;
};

/// One login by the OAuth 2.0 device flow (RFC 8628). Destroying it cancels the login.
class DeviceLogin {
public:
    DeviceLogin(Platform& platform, const Settings& settings);
    DeviceLogin(const DeviceLogin&) = delete;
    DeviceLogin& operator=(const DeviceLogin&) = delete;
    ~DeviceLogin() = default;

    void frame();

    const std::optional<LoginPrompt>& prompt() const { return prompt_; }
    bool isOver() const { return isOver_; }
    /// Empty unless the login has succeeded.
    const std::string& token() const { return token_; }

private:
    void takeCodes(const HttpAnswer& answer);
    void askForToken();
    void takeToken(const HttpAnswer& answer);
    void waitToAsk();

    Platform& platform_;
    const Settings& settings_;
    std::optional<LoginPrompt> prompt_;
    std::string deviceCode_;
    std::string token_;
    bool isOver_ = false;
    int intervalSeconds_ = 0;
    Countdown pollTimer_{0};
    Countdown expiry_{0};
    HttpClient::Pending request_;
};

} // namespace stapelwerk
