#pragma once

#include "platform/drawing.hpp"
#include "platform/http_client.hpp"

namespace stapelwerk {

/// Somebody's picture, on its way from an address that is not trusted.
class RemotePhoto {
public:
    RemotePhoto(HttpClient& http, const std::string& address);
    RemotePhoto(const RemotePhoto&) = delete;
    RemotePhoto& operator=(const RemotePhoto&) = delete;
    ~RemotePhoto() = default;

    /// Null until it has come, and for good if it is no acceptable picture.
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
    HttpClient::Pending request_;
};

} // namespace stapelwerk
