#pragma once

#include "platform/http_client.hpp"

#include <nlohmann/json.hpp>

// Reading JSON that may be anything at all. For this folder only.
namespace stapelwerk {

/// Never throws: what is malformed gives a value without members.
inline nlohmann::json jsonIn(const HttpAnswer& answer) {
    return nlohmann::json::parse(answer.body, nullptr, false);
}

/// The member's text or whole number; empty if it is missing or anything else.
inline std::string textOf(const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end()) {
        return "";
    }
    if (found->is_number_integer()) {
        return found->dump();
    }
    return found->is_string() ? found->get<std::string>() : "";
}

} // namespace stapelwerk
