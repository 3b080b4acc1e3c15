#pragma once

#include "online/social_client.hpp"

namespace stapelwerk {

struct FriendScore {
    std::string username;
    std::string picture; ///< An address.
    std::string points;
};

struct FriendScores {
    bool saysNone = false; ///< The server counts no rows, whatever it has sent.
    std::vector<FriendScore> rows;
};

/// The two requests of the score server.
class ScoreClient {
public:
    ScoreClient(HttpClient& http, const Settings& settings) : http_(http), settings_(settings) {}

    [[nodiscard]] HttpClient::Pending upload(const Profile& profile, const std::string& points,
                                             HttpClient::Handler handler);
    [[nodiscard]] HttpClient::Pending fetchScores(const FriendIds& ids, Reply<FriendScores> reply);

private:
    HttpClient& http_;
    const Settings& settings_;
};

} // namespace stapelwerk
