/*
 * Sends a player's points to the score server as a form and fetches the scores of friends, which
 * come back as XML. A failed request or malformed XML reaches the reply as nothing, whereas a
 * valid document without users gives an empty list of rows.
 */
#include "online/score_client.hpp"

#include "base/utf8.hpp"

#include <pugixml.hpp>

namespace stapelwerk {
namespace {

std::optional<FriendScores> scoresIn(const HttpAnswer& answer) {
    pugi::xml_document document;
    if (!answer.isOk() || !document.load_buffer(answer.body.data(), answer.body.size(),
                                                pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    // Trimming while parsing lets a count with blanks around it still equal "0" or "1". The view
    // points into `document`, which must outlive it.
    const std::string_view count = root.child_value("nrRows");
    FriendScores scores{count == "0", {}};
    for (const pugi::xml_node user : root.children("fbuser")) {
        scores.rows.push_back({plainLine(user.child_value("username")), user.child_value("picture"),
                               plainLine(user.child_value("points"))});
        // With a count of 1 only the first user is taken, even if more follow.
        if (count == "1") {
            break;
        }
    }
    return scores;
}

} // namespace

HttpClient::Pending ScoreClient::upload(const Profile& profile, const std::string& points,
                                        HttpClient::Handler handler) {
    const Parameters form{{"fbId", profile.id},           {"fbUsername", profile.name},
                          {"fbPoints", points},           {"fbEmail", profile.email},
                          {"fbLocation", profile.locale}, {"fbGender", profile.gender}};
    return http_.send({settings_.uploadAddress, form}, std::move(handler));
}

HttpClient::Pending ScoreClient::fetchScores(const FriendIds& ids, Reply<FriendScores> reply) {
    std::string list;
    for (const std::string& id : ids) {
        // The ids 7, 8 and 9 become "7,8,9"; no ids give an empty value.
        list += (list.empty() ? "" : ",") + id;
    }
    return http_.send({settings_.scoresAddress, Parameters{{"fbFacebookIds", list}}},
                      [reply = std::move(reply)](const auto& answer) { reply(scoresIn(answer)); });
}

} // namespace stapelwerk
