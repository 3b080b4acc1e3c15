/*
 * Runs HTTP transfers through one libcurl multi handle, so that sending and polling return without
 * waiting for the network. send() sets up an easy handle and adds it to the multi handle; poll()
 * drives them all and hands each finished one's answer to its handler. The caller's shared pointer
 * keeps a transfer alive, since libcurl holds only a raw pointer to it.
 */
#include "platform/http_client.hpp"

#include "base/owned.hpp"

#include <curl/curl.h>

namespace stapelwerk {

struct HttpClient::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi = nullptr;
    int running = 0;
};

struct HttpClient::Transfer {
    Transfer(CURLM* owner, Handler onAnswer) : multi(owner), handler(std::move(onAnswer)) {}
    // An easy handle must leave the multi handle before it is cleaned up, and `easy` is cleaned up
    // only after this body.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void set(CURLoption option, auto value) const { curl_easy_setopt(easy.get(), option, value); }

    static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count,
                               void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Returning less than was offered makes libcurl end the transfer with an error, so an
        // answer of more than 1 MiB reaches the handler with status 0 and no body.
        if (body.size() + count > mostBytes) {
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    Handler handler;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::string body;
};

HttpClient::HttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

HttpClient::~HttpClient() = default;

HttpClient::Pending HttpClient::send(const HttpRequest& request, Handler handler) {
    if (!session_) {
        session_ = std::make_unique<Session>();
    }
    auto transfer = std::make_shared<Transfer>(session_->multi, std::move(handler));
    const bool isAllowed =
        request.isPublic ? isWebAddress(request.address) : isConfidential(request.address);
    // Without an address it fails like any other request, and nothing is sent.
    transfer->set(CURLOPT_URL, isAllowed ? request.address.c_str() : nullptr);
    transfer->set(CURLOPT_PROTOCOLS_STR, "http,https");
    transfer->set(CURLOPT_FOLLOWLOCATION, request.isPublic ? 1L : 0L);
    transfer->set(CURLOPT_MAXREDIRS, 5L);
    if (isLoopback(request.address)) {
        transfer->set(CURLOPT_PROXY, "");
    }
    if (request.form) {
        // libcurl has to copy this body, as the encoded string is a temporary that is gone after
        // this statement.
        transfer->set(CURLOPT_COPYPOSTFIELDS, formEncoded(*request.form).c_str());
    }
    if (!request.token.empty()) {
        transfer->set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        transfer->set(CURLOPT_XOAUTH2_BEARER, request.token.c_str());
    }
    transfer->set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    transfer->set(CURLOPT_QUICK_EXIT, 1L); // Cancelling must not wait for a name look-up.
    transfer->set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    transfer->set(CURLOPT_WRITEDATA, transfer.get());
    transfer->set(CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(session_->multi, transfer->easy.get());
    // Counted here already, for poll() returns early while the count is 0 and would never start
    // this transfer. curl_multi_perform later overwrites it with its own figure.
    ++session_->running;
    return transfer;
}

bool HttpClient::isIdle() const {
    return !session_ || session_->running == 0;
}

void HttpClient::poll() {
    if (isIdle()) {
        return;
    }
    curl_multi_perform(session_->multi, &session_->running);
    int count = 0;
    while (const CURLMsg* done = curl_multi_info_read(session_->multi, &count)) {
        Transfer* transfer = nullptr;
        // This is the pointer that send() stored. A dropped transfer has taken its handle and
        // messages out of the multi handle, so it cannot turn up here.
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpAnswer answer;
        if (done->data.result == CURLE_OK) {
            curl_easy_getinfo(done->easy_handle, CURLINFO_RESPONSE_CODE, &answer.status);
            answer.body = std::move(transfer->body);
        }
        // Moved out, for the handler may well drop the transfer.
        const Handler handler = std::move(transfer->handler);
        handler(answer);
    }
}

} // namespace stapelwerk
