/*
 * Encodes query and form parameters, and judges addresses by their scheme and host. Those parts
 * come from libcurl's URL parser, and an address it rejects yields empty ones, which match no
 * accepted scheme or host. Opening an address goes through these checks first.
 */
#include "platform/address.hpp"

#include "base/owned.hpp"

#include <SDL_misc.h>
#include <arpa/inet.h>
#include <curl/curl.h>

namespace stapelwerk {
namespace {

using CurlText = Owned<char, curl_free>;

/// As the HTTP client itself reads it; empty if the address is none.
std::string partOf(const std::string& address, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) {
        return "";
    }
    // The string takes its copy before CurlText frees libcurl's buffer.
    return CurlText(text).get();
}

} // namespace

std::string percentEncoded(std::string_view text) {
    // For a length of 0 curl_easy_escape would call strlen, but a view need not end in a zero.
    if (text.empty()) {
        return "";
    }
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

std::string formEncoded(const Parameters& parameters) {
    std::string form;
    for (const auto& [name, value] : parameters) {
        // Separators inside names and values are escaped, so "a b" with "c&d" becomes a%20b=c%26d.
        form += (form.empty() ? "" : "&") + percentEncoded(name) + '=' + percentEncoded(value);
    }
    return form;
}

std::string withQuery(const std::string& address, const Parameters& parameters) {
    return address + (address.find('?') == std::string::npos ? '?' : '&') + formEncoded(parameters);
}

bool isWebAddress(const std::string& address) {
    const std::string scheme = partOf(address, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

bool isLoopback(const std::string& address) {
    const std::string host = partOf(address, CURLUPART_HOST);
    // A host name can start with 127. as well, so inet_pton must also accept the host as four
    // decimal numbers.
    in_addr number{};
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &number) == 1);
}

bool isConfidential(const std::string& address) {
    const std::string scheme = partOf(address, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(address));
}

bool isOpenable(const std::string& address) {
    return isWebAddress(address) || address.starts_with("mailto:");
}

void openInSystem(const std::string& address) {
    if (isOpenable(address)) {
        SDL_OpenURL(address.c_str());
    }
}

} // namespace stapelwerk
