/*
 * Asks the social network for the player's profile and friends and turns its JSON into plain
 * values. Both requests go through fetch, which adds the token and watches for its rejection; a
 * failed or unusable answer reaches the reply as nothing.
 */
#include "online/social_client.hpp"

#include "online/json_answer.hpp"

namespace stapelwerk {
namespace {

std::optional<Profile> profileIn(const HttpAnswer& answer) {
    const nlohmann::json me = jsonIn(answer);
    // The id is the one member a profile cannot do without; the others may be empty.
    if (!answer.isOk() || textOf(me, "id").empty()) {
        return std::nullopt;
    }
    return Profile{textOf(me, "id"), textOf(me, "name"), textOf(me, "email"), textOf(me, "locale"),
                   textOf(me, "gender")};
}

std::optional<FriendIds> friendsIn(const HttpAnswer& answer) {
    const nlohmann::json reply = jsonIn(answer);
    const auto records = reply.find("data");
    if (!answer.isOk() || records == reply.end() || !records->is_array()) {
        return std::nullopt;
    }
    FriendIds ids;
    for (const nlohmann::json& record : *records) {
        ids.push_back(textOf(record, "id"));
    }
    // Records without a usable id have left empty strings, which would become gaps in a joined
    // list: 7, "" and 9 leave 7 and 9.
    std::erase(ids, "");
    return ids;
}

} // namespace

HttpClient::Pending SocialClient::fetchProfile(Reply<Profile> reply) {
    return fetch("me",
                 [reply = std::move(reply)](const auto& answer) { reply(profileIn(answer)); });
}

HttpClient::Pending SocialClient::fetchFriends(Reply<FriendIds> reply) {
    return fetch("me/friends",
                 [reply = std::move(reply)](const auto& answer) { reply(friendsIn(answer)); });
}

std::string SocialClient::pictureAddress(const Profile& profile) const {
    return settings_.graphAddress + percentEncoded(profile.id) + "/picture";
}

HttpClient::Pending SocialClient::fetch(const std::string& path, HttpClient::Handler handler) {
    return http_.send({.address = settings_.graphAddress + path, .token = token_},
                      [this, handler = std::move(handler)](const HttpAnswer& answer) {
                          // The token goes before the handler runs, so the handler already finds
                          // isLoggedIn() false.
                          if (answer.status == 401) {
                              token_.clear(); // It has run out; the next try logs in again.
                          }
                          handler(answer);
                      });
}

} // namespace stapelwerk
