/*
 * Serves HTTP on a free loopback port from lists of prepared answers, one list for each path, and
 * records what was asked. The constructor fills in the default answers, registers one handler for
 * GET and POST and starts the server on its own thread. From then on handlers and tests share the
 * answers and requests, so both sides take the mutex first.
 */
#include "support/fake_servers.hpp"

#include "support/picture_files.hpp"

#include <httplib.h>

namespace stapelwerk {

struct FakeServers::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before it is answered, so a stalled request can be seen as well. The key is the
        // target as sent, still percent-encoded.
        requests[request.target].push_back({{request.params.begin(), request.params.end()},
                                            request.get_header_value("Authorization")});
        std::vector<ServedAnswer>& queue = answers[request.target];
        // Copied, because the entry may be erased just below or replaced by a test while this
        // request stalls.
        const ServedAnswer answer = queue.empty() ? ServedAnswer{.status = 404} : queue.front();
        // With answers A and B, the first request gets A and each later one B. A path without
        // answers gets a 404.
        if (queue.size() > 1) {
            queue.erase(queue.begin());
        }
        // Waiting gives up the mutex, so other requests are served while this one stalls until the
        // server stops.
        stopping.wait(lock, [&] { return !answer.stalls || isStopping; });
        response.status = answer.status;
        response.body = answer.body;
        if (!answer.redirect.empty()) {
            // Must come after the status is set, since it puts a redirect status in its place.
            response.set_redirect(answer.redirect);
        }
    }

    httplib::Server server;
    // Binding here makes the port known before the constructor builds its first address. The
    // server must be declared above it.
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, std::vector<ServedAnswer>> answers;
    std::map<std::string, std::vector<ServedRequest>> requests;
    // Declared last and so destroyed first: its destructor joins while the server and the mutex
    // still exist.
    std::jthread thread;
};

std::string friendRecord(const std::string& name, const std::string& picture, int points) {
    return "<fbuser><username>" + name + "</username><picture>" + picture + "</picture><points>" +
           std::to_string(points) + "</points></fbuser>";
}

FakeServers::FakeServers() : state_(std::make_unique<State>()) {
    answer("/login", {{R"({"device_code": "device-1", "user_code": "WDJB-MJHT", "interval": 1,
                           "expires_in": 1800, "verification_uri": "https://example.com/device"})"}});
    // The first poll is told to wait with a 400; the second and later ones get the token.
    answer("/token",
           {{R"({"error": "authorization_pending"})", 400}, {R"({"access_token": "secret"})"}});
    answer("/graph/me", {{R"({"id": "7/a", "name": "Ada & Co", "email": "ada@example.com",
                              "locale": "en_GB", "gender": "female"})"}});
    // One id is a text and the other a number, so a reader has to cope with both.
    answer("/graph/me/friends", {{R"({"data": [{"id": "11"}, {"id": 22}]})"}});
    // The id "7/a" has its slash encoded, or it would split the path.
    answer("/graph/7%2Fa/picture", {{.redirect = address("/photo")}});
    answer("/photo", {{pictureFile(Format::png, 50, 50)}});
    answer("/upload", {{"<ok/>"}});
    answer("/scores", {{"<scores><nrRows>2</nrRows>" + friendRecord("Bob", address("/photo"), 500) +
                        friendRecord("Иван", address("/photo"), 900) + "</scores>"}});

    const auto serve = [this](const auto& request, auto& response) {
        state_->serve(request, response);
    };
    // Each connection ends after one request, so no idle one keeps a worker busy.
    state_->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state_->thread = std::jthread([this] { state_->server.listen_after_bind(); });
    // Without this wait a short-lived object could call stop() before there is a running server to
    // stop.
    while (!state_->server.is_running()) {
        std::this_thread::yield();
    }
}

FakeServers::~FakeServers() {
    // Setting the flag under the mutex ensures that a handler about to wait cannot miss the
    // wake-up. The woken handlers go on once this body has ended and released it.
    const std::scoped_lock lock(state_->mutex);
    state_->isStopping = true;
    state_->stopping.notify_all();
    state_->server.stop();
}

std::string FakeServers::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

Settings FakeServers::settings() const {
    return {.applicationId = "wendel",
            .loginAddress = address("/login"),
            .tokenAddress = address("/token"),
            .graphAddress = address("/graph/"),
            .uploadAddress = address("/upload"),
            .scoresAddress = address("/scores")};
}

void FakeServers::answer(const std::string& path, std::vector<ServedAnswer> answers) {
    const std::scoped_lock lock(state_->mutex);
    // Replaces what is left of the former answers instead of adding to them.
    state_->answers[path] = std::move(answers);
}

std::vector<ServedRequest> FakeServers::requestsTo(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    // Returns a copy, which is empty for a path that nobody has asked for.
    return state_->requests[path];
}

} // namespace stapelwerk
