#pragma once

#include "online/settings.hpp"
#include "platform/http_client.hpp"

namespace stapelwerk {

/// What the network withholds is empty.
struct Profile {
    std::string id;
    std::string name;
    std::string email;
    std::string locale;
    std::string gender;
};

using FriendIds = std::vector<std::string>;

/// Gets nothing when the request has failed.
template <typename T>
using Reply = std::function<void(const std::optional<T>&)>;

/// The social network's graph. The token lives in memory only.
class SocialClient {
public:
    SocialClient(HttpClient& http, const Settings& settings) : http_(http), settings_(settings) {}

    bool isLoggedIn() const { return !token_.empty(); }
    void useToken(std::string token) { token_ = std::move(token); }

    [[nodiscard]] HttpClient::Pending fetchProfile(Reply<Profile> reply);
    [[nodiscard]] HttpClient::Pending fetchFriends(Reply<FriendIds> reply);
    std::string pictureAddress(const Profile& profile) const;

private:
    HttpClient::Pending fetch(const std::string& path, HttpClient::Handler handler);

    HttpClient& http_;
    const Settings& settings_;
    std::string token_;
};

} // namespace stapelwerk
