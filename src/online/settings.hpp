#pragma once

#include <string>

namespace stapelwerk {

/// The settings of the build; cmake/settings.cmake says what each is.
struct Settings {
    std::string brandPage{};
    std::string tweetAddress{};
    std::string shortLink{};
    std::string promotionLink{};
    std::string mailRecipients{};

    std::string applicationId{};
    std::string loginAddress{};
    std::string tokenAddress{};
    std::string graphAddress{};
    std::string uploadAddress{};
    std::string scoresAddress{};

    bool hasOnlineScores() const {
        return !loginAddress.empty() && !tokenAddress.empty() && !graphAddress.empty() &&
               !uploadAddress.empty() && !scoresAddress.empty();
    }
};

/// As CMake was given them.
Settings buildSettings();

} // namespace stapelwerk
