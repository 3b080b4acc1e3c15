/*
 * Requests a picture and decodes the answer into bitmap_, which stays null if the request or the
 * decoding fails.
 */
#include "online/remote_photo.hpp"

#include "platform/photo_decoder.hpp"

namespace stapelwerk {

RemotePhoto::RemotePhoto(HttpClient& http, const std::string& address)
    : request_(http.send({.address = address, .isPublic = true}, [this](const HttpAnswer& answer) {
          bitmap_ = answer.isOk() ? decodePhoto(answer.body) : nullptr;
          request_.reset();
      })) {}

} // namespace stapelwerk
