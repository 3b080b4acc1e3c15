/*
 * Builds the addresses that recommend the game by tweet or by mail, each with its own link from
 * the settings.
 */
#include "online/sharing.hpp"

#include "platform/address.hpp"

namespace stapelwerk {
namespace {

constexpr const char* praise = "Check out one of the best game for your phone: ";

} // namespace

std::string tweetAddress(const Settings& settings) {
    // The brackets make a std::string first; two literals cannot be added.
    return withQuery(settings.tweetAddress,
                     {{"text", "Wendel the Box: " + (praise + settings.shortLink)}});
}

std::string emailAddress(const Settings& settings) {
    return withQuery(
        "mailto:" + settings.mailRecipients,
        {{"subject", "Mobile Game - Wendel the Box"}, {"body", praise + settings.promotionLink}});
}

} // namespace stapelwerk
