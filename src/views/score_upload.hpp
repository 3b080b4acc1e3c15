#pragma once

#include "online/device_login.hpp"
#include "views/context.hpp"

namespace stapelwerk {

/// Sends the player's profile and total to the score server, after a login if one is needed, and
/// shows the dialogues on the way. A failure ends it without a word.
class ScoreUpload {
public:
    explicit ScoreUpload(Context& context, Action onUploaded = {});

    void start();
    void frame();
    void compose(Sheet& sheet);

    /// From the start until the profile has come or something has failed.
    bool isBusy() const { return login_ || profileRequest_; }

private:
    void fetchProfile();
    void upload(const Profile& profile);

    Context& context_;
    Action onUploaded_;
    bool showsNotice_ = false;
    std::optional<DeviceLogin> login_;
    HttpClient::Pending profileRequest_;
    HttpClient::Pending uploadRequest_;
};

} // namespace stapelwerk
