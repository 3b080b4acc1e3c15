#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stapelwerk {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Leaves only letters, digits and -._~ as they are.
std::string percentEncoded(std::string_view text);
/// name=value&name=value
std::string formEncoded(const Parameters& parameters);
/// Adds the parameters to the address's query.
std::string withQuery(const std::string& address, const Parameters& parameters);

/// An http or https address.
bool isWebAddress(const std::string& address);
/// An address on this machine.
bool isLoopback(const std::string& address);
/// Nobody on the way can listen in: https, or http to this machine.
bool isConfidential(const std::string& address);
/// Fit to be handed to the system: http, https or mailto.
bool isOpenable(const std::string& address);

/// Opens an openable address in the system's browser or mail program, and ignores any other.
void openInSystem(const std::string& address);

} // namespace stapelwerk
