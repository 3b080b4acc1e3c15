#pragma once

#include "platform/http_client.hpp"
#include "platform/key_value_file.hpp"
#include "platform/speaker.hpp"

namespace stapelwerk {

using AddressOpener = std::function<void(const std::string&)>;

/// What the application needs of the machine, apart from input and a canvas.
struct Platform {
    Speaker& speaker;
    KeyValueFile& store;
    HttpClient& http;
    AddressOpener openAddress;
};

} // namespace stapelwerk
