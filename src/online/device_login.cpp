/*
 * Logs a player in through the browser. The constructor requests the codes, takeCodes shows the
 * prompt and opens the address, and from then on frame() has to be called regularly, as it drives
 * both timers. Each request for the token is sent only after a wait that the previous answer
 * started, until a token, a refusal or the expiry sets isOver_.
 */
#include "online/device_login.hpp"

#include "base/utf8.hpp"
#include "online/json_answer.hpp"

#include <algorithm>
#include <charconv>

namespace stapelwerk {
namespace {

constexpr const char* permissions = "user_likes,user_location,publish_stream,email";
constexpr int longestWaitSeconds = 3600;

// Text that is no number, or too large for an int, leaves `otherwise` in place. The result is then
// clamped: "1800" stays 1800, "0" becomes 1 and "9999" becomes 3600.
int secondsIn(const nlohmann::json& object, const char* member, int otherwise) {
    const std::string digits = textOf(object, member);
    int seconds = otherwise;
    std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    return std::clamp(seconds, 1, longestWaitSeconds);
}

Countdown startedFor(int seconds) {
    Countdown countdown(seconds * 1000);
    countdown.start();
    return countdown;
}

/// It goes into a header, where a line break would begin another.
bool isFitForHeader(const std::string& token) {
    return std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; });
}

} // namespace

// The handler captures `this`, so the object must not be copied. request_ is the last member, so
// the others are ready before the request is sent.
DeviceLogin::DeviceLogin(Platform& platform, const Settings& settings)
    : platform_(platform), settings_(settings),
      request_(platform.http.send(
          {settings.loginAddress,
           Parameters{{"client_id", settings.applicationId}, {"scope", permissions}}},
          [this](const HttpAnswer& answer) { takeCodes(answer); })) {}

void DeviceLogin::takeCodes(const HttpAnswer& answer) {
    const nlohmann::json codes = jsonIn(answer);
    const std::string address = textOf(codes, "verification_uri");
    const std::string userCode = plainLine(textOf(codes, "user_code"));
    deviceCode_ = textOf(codes, "device_code");
    if (!answer.isOk() || deviceCode_.empty() || userCode.empty() || !isConfidential(address)) {
        isOver_ = true;
        return;
    }
    prompt_ = {userCode, plainLine(address)};
    intervalSeconds_ = secondsIn(codes, "interval", 5);
    expiry_ = startedFor(secondsIn(codes, "expires_in", 600));
    const std::string withCode = textOf(codes, "verification_uri_complete");
    // The address that already contains the code is optional; without it the player types the code
    // from the prompt.
    platform_.openAddress(isConfidential(withCode) ? withCode : address);
    waitToAsk();
}

void DeviceLogin::frame() {
    // Expiry comes first, so a code that has run out is not sent again even if the poll is due.
    if (expiry_.tick()) {
        isOver_ = true;
    } else if (pollTimer_.tick()) {
        askForToken();
    }
}

void DeviceLogin::askForToken() {
    const Parameters form{{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"},
                          {"device_code", deviceCode_},
                          {"client_id", settings_.applicationId}};
    request_ = platform_.http.send({settings_.tokenAddress, form},
                                   [this](const HttpAnswer& answer) { takeToken(answer); });
}

void DeviceLogin::takeToken(const HttpAnswer& answer) {
    const nlohmann::json reply = jsonIn(answer);
    const std::string error = textOf(reply, "error");
    if (error == "authorization_pending" || error == "slow_down") {
        // The longer wait stays for the rest of the login: 5 seconds become 10, then 15.
        intervalSeconds_ += error == "slow_down" ? 5 : 0;
        waitToAsk();
        return;
    }
    if (const std::string token = textOf(reply, "access_token");
        answer.isOk() && isFitForHeader(token)) {
        token_ = token;
    }
    // Any other answer is final, a failed request included; token_ stays empty unless it was
    // accepted above.
    isOver_ = true;
}

void DeviceLogin::waitToAsk() {
    pollTimer_ = startedFor(intervalSeconds_);
}

} // namespace stapelwerk
