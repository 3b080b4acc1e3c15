/*
 * Drives the whole application against fake servers and checks what it sends, shows and stores
 * while the player logs in and compares points with friends. The fixture opens the level select
 * with a known score. A test then sets server answers, taps, lets frames run until the network is
 * quiet, and inspects the requests and the drawn items. The requests form a chain, /login, /token,
 * /graph/me, /upload, /graph/me/friends, /scores and then photos, so a break shows as a later path
 * that was not asked.
 */
#include "support/app.hpp"
#include "support/fake_servers.hpp"
#include "support/picture_files.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace stapelwerk {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;
using Form = std::map<std::string, std::string>;

class OnlineScores : public testing::Test {
protected:
    explicit OnlineScores(std::chrono::milliseconds timeout = 20s)
        : app({.settings = servers.settings(), .drawEvery = 50, .httpTimeout = timeout}) {
        app.store.write("punkteFuerLevel2", 4321.0);
        app.goToLevelSelect();
    }

    // Sleeps half a millisecond after each frame so that the servers get real time to answer;
    // 20,000 frames therefore wait at least ten seconds before giving up. The condition is called
    // once more at the end, so it must bear being evaluated twice in a row.
    bool eventually(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20'000 && !condition(); ++frame) {
            app.frames(1);
            std::this_thread::sleep_for(500us);
        }
        return condition();
    }

    /// Until every request has been answered, and what follows from that has been as well.
    void waitForSilence() {
        // One idle frame proves little, because the app is also idle between two polls for the
        // token. A busy frame sets the count back to zero, so only an unbroken run of idle frames
        // ends the wait.
        int quietFrames = 0;
        ASSERT_TRUE(eventually([&] {
            quietFrames = app.http.isIdle() ? quietFrames + 1 : 0;
            return quietFrames > 2 * framesPerSecond;
        }));
    }

    void pressPointsButton() {
        app.tapOn("points");
        waitForSilence();
    }

    bool isBusy() { return app.showsPicture("pictures/busy"); }

    // Declared before the app, because the app is constructed from the servers' settings.
    FakeServers servers;
    App app;
};

TEST_F(OnlineScores, LogsInUploadsAndListsTheFriends) {
    app.tapOn("points");
    EXPECT_TRUE(isBusy());
    EXPECT_EQ(app.speaker.tune, "");
    ASSERT_TRUE(eventually([&] { return app.showsText("WDJB-MJHT"); }));
    EXPECT_THAT(app.openedAddresses, testing::ElementsAre("https://example.com/device"));
    waitForSilence();

    EXPECT_EQ(servers.requestsTo("/login").at(0).form,
              (Form{{"client_id", "wendel"},
                    {"scope", "user_likes,user_location,publish_stream,email"}}));
    EXPECT_EQ(servers.requestsTo("/token").at(1).form.at("device_code"), "device-1");
    EXPECT_EQ(servers.requestsTo("/graph/me").at(0).authorization, "Bearer secret");
    // The slash in the id 7/a is plain among the form's values, but has to be %2F in the picture's
    // path below, where it would otherwise begin a new segment.
    EXPECT_EQ(servers.requestsTo("/upload").at(0).form, (Form{{"fbId", "7/a"},
                                                              {"fbUsername", "Ada & Co"},
                                                              {"fbPoints", "4321"},
                                                              {"fbEmail", "ada@example.com"},
                                                              {"fbLocation", "en_GB"},
                                                              {"fbGender", "female"}}));
    EXPECT_EQ(servers.requestsTo("/scores").at(0).form, (Form{{"fbFacebookIds", "11,22"}}));
    for (const char* path : {"/upload", "/scores", "/photo", "/graph/7%2Fa/picture"}) {
        EXPECT_EQ(servers.requestsTo(path).at(0).authorization, "") << path;
    }
    // The player's own row comes first, and the friends are not sorted by points, as 500 stands
    // before 900.
    EXPECT_THAT(app.texts(), testing::ElementsAre("High scores", "Ada & Co", "4321", "Bob", "500",
                                                  "Иван", "900", "Wendel the Box"));
    EXPECT_THAT(app.drawn<Photo>(), SizeIs(3));
    app.draw();
    EXPECT_EQ(app.screen.rgbAt(140, 160), 0xFF0000);
}

TEST_F(OnlineScores, TheSocialButtonUploadsOnBothScreensAndAddsNoSecondOwnRow) {
    const auto share = [&] {
        app.tapOn("share");
        app.tapOn("social");
        waitForSilence();
    };
    app.back();
    app.tapOn("trophies");
    share();
    EXPECT_THAT(servers.requestsTo("/upload"), SizeIs(1));

    app.back();
    app.goToLevelSelect();
    pressPointsButton();
    share();
    // Sharing from the trophies made the first upload, the points button makes the second and
    // sharing from the friends the third, while the one login serves them all.
    EXPECT_THAT(servers.requestsTo("/upload"), SizeIs(3));
    EXPECT_THAT(servers.requestsTo("/login"), SizeIs(1));
    EXPECT_EQ(std::ranges::count(app.texts(), "Ada & Co"), 1);
}

TEST_F(OnlineScores, ACancelledLoginSendsNothingAndCanBeBegunAgain) {
    app.tapOn("points");
    ASSERT_TRUE(eventually([&] { return app.areaOf("cancel").has_value(); }));
    app.tapOn("cancel");
    waitForSilence();
    EXPECT_FALSE(isBusy());
    // The dialogue is cancelled as soon as it appears, before the first poll, so no token may have
    // been asked for.
    EXPECT_THAT(servers.requestsTo("/token"), IsEmpty());
    pressPointsButton();
    EXPECT_EQ(app.screenName(), "friends");
}

TEST_F(OnlineScores, TheLoginDialogueWrapsALongCodeAndAddressAboveItsButton) {
    // The code has 10 + 30 = 40 characters and the address 27 + 93 = 120, neither with a space to
    // break at.
    const std::string code = "WDJB-MJHT-" + std::string(30, 'K');
    const std::string address = "https://example.com/device/" + std::string(93, 'a');
    servers.answer("/login", {{R"({"device_code": "d", "user_code": ")" + code +
                               R"(", "interval": 1, "verification_uri": ")" + address + R"("})"}});
    app.tapOn("points");
    ASSERT_TRUE(eventually([&] { return app.areaOf("cancel").has_value(); }));
    const std::vector<Text> texts = app.drawn<Text>();
    const auto find = [&](const std::string& shown) {
        const auto found = std::ranges::find(texts, shown, &Text::text);
        EXPECT_NE(found, texts.end()) << shown;
        return found == texts.end() ? Text{} : *found;
    };
    const Text codeText = find(code);
    const Text addressText = find(address);
    EXPECT_TRUE(codeText.style.wraps && addressText.style.wraps);
    EXPECT_LE(codeText.area.bottom(), addressText.area.y);
    EXPECT_LE(addressText.area.bottom(), app.areaOf("cancel")->y);
}

TEST_F(OnlineScores, AFailureWhenLoggedInEndsTheWaitAndAnOldTokenLogsInAgain) {
    pressPointsButton();
    app.back();
    servers.answer("/graph/me", {{.status = 500}, {.status = 401}});
    // The count includes the login before the loop. The first press meets the 500 and keeps the
    // token, the second meets the 401 and gives it up, and the third has to log in again, which
    // makes two.
    for (const int logins : {1, 1, 2}) {
        pressPointsButton();
        EXPECT_FALSE(isBusy());
        EXPECT_THAT(servers.requestsTo("/login"), SizeIs(logins));
    }
}

TEST_F(OnlineScores, AnAnswerToAScreenThatWasLeftIsDropped) {
    app.tapOn("points");
    ASSERT_TRUE(eventually([&] { return !isBusy(); }));
    app.back();
    waitForSilence();
    EXPECT_EQ(app.screenName(), "home");
    EXPECT_THAT(servers.requestsTo("/graph/me/friends"), IsEmpty());
}

TEST_F(OnlineScores, ReadsTheRowsAsTheirCountSays) {
    const std::string two = friendRecord("A", "", 1) + friendRecord("B", "", 2);
    // The count limits the rows only if it is above zero: 1 with two records shows one, while 0
    // with two records shows both, along with the message that there are none. Without a count
    // both are shown.
    for (const auto& [content, rows, saysNone] :
         {std::tuple<std::string, int, bool>{"<nrRows>0</nrRows>", 0, true},
          {"<nrRows>0</nrRows>" + two, 2, true},
          {"<nrRows>1</nrRows>" + two, 1, false},
          {two, 2, false}}) {
        servers.answer("/scores", {{"<any>" + content + "</any>"}});
        pressPointsButton();
        EXPECT_EQ(app.showsText("A") + app.showsText("B"), rows) << content;
        EXPECT_EQ(app.showsText("No FB-Friends available!"), saysNone) << content;
        EXPECT_TRUE(app.showsText("Ada & Co"));
        app.back();
    }
}

TEST_F(OnlineScores, ALongListScrollsAndFetchesOnlyPhotosThatAreSeen) {
    std::string rows = friendRecord(std::string(50'000, 'W'), "", 0);
    for (int i = 1; i <= 200; ++i) {
        rows += friendRecord("Friend " + std::to_string(i), servers.address("/photo"), i);
    }
    servers.answer("/scores", {{"<scores>" + rows + "</scores>"}});
    pressPointsButton();
    app.draw();
    EXPECT_LT(servers.requestsTo("/photo").size(), 12);

    app.press({270, 800});
    app.glide({270, 300}, 10);
    app.release();
    EXPECT_TRUE(app.showsText("Friend 14"));
    // Scrolling far beyond the list's length must stop at its end, where the last friend is.
    app.application.handle({Input::Kind::scroll, {0, 1e6}});
    EXPECT_TRUE(app.showsText("Friend 200"));
}

TEST_F(OnlineScores, PhotosComeOnlyFromTheWeb) {
    const TemporaryFolder folder;
    // A real picture, so that it could be drawn if the app did read it. It is offered both as a
    // redirect and directly in the friend's record.
    std::ofstream(folder.path / "private.png") << pictureFile(Format::png, 8, 8);
    const std::string local = "file://" + (folder.path / "private.png").string();
    servers.answer("/photo", {{.redirect = local}});
    servers.answer("/scores", {{"<scores>" + friendRecord("Eve", local, 1) + "</scores>"}});
    pressPointsButton();
    EXPECT_TRUE(app.showsText("Eve"));
    EXPECT_THAT(app.drawn<Photo>(), IsEmpty());
}

TEST_F(OnlineScores, PersonalDataNeverTravelsInTheClear) {
    // This reaches the server on Linux, but is no loopback address by its looks.
    std::string address = servers.address("/upload");
    address.replace(address.find("127.0.0.1"), 9, "game.localhost");
    // Stays empty until the answer arrives, so the check for 0 also fails if the callback was
    // never run.
    std::optional<long> status;
    const auto request = app.http.send({address, Parameters{{"fbEmail", "ada@example.com"}}},
                                       [&](const HttpAnswer& answer) { status = answer.status; });
    waitForSilence();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(servers.requestsTo("/upload"), IsEmpty());
}

// One broken answer at `path`. The chain has to end there, so `neverAsked` names a request that
// must not follow; for the redirect that is its target.
struct Failure {
    std::string name;
    std::string path;
    ServedAnswer answer;
    std::string neverAsked;
};

class FailingServer : public OnlineScores, public testing::WithParamInterface<Failure> {
protected:
    // A stalled request ends only by its timeout, and 20 seconds could outlast the patience of
    // `eventually`. GetParam is static, so it may be called before the base classes are
    // constructed.
    FailingServer() : OnlineScores(GetParam().answer.stalls ? 2s : 20s) {}
};

TEST_P(FailingServer, LeavesTheScreenUsableAndTheProgressUntouched) {
    const auto before = app.store.readAll();
    servers.answer(GetParam().path, {GetParam().answer});
    pressPointsButton();
    // Exactly one request, so a failure is not followed by another try.
    EXPECT_THAT(servers.requestsTo(GetParam().path), SizeIs(1));
    EXPECT_THAT(servers.requestsTo(GetParam().neverAsked), IsEmpty());
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(app.areaOf("points") || app.areaOf("back"));
    EXPECT_EQ(app.store.readAll(), before);
}

// The oversized profile is valid JSON of 11 bytes padded with mostBytes spaces, so only its length
// can be the reason to refuse it. The \r\n in the token is a JSON escape and decodes to a real
// line break, which would begin a new header.
INSTANTIATE_TEST_SUITE_P(
    , FailingServer,
    testing::Values(
        Failure{"LoginIsGarbage", "/login", {"<html>"}, "/token"},
        Failure{
            "LoginPointsAtAFile",
            "/login",
            {R"({"device_code": "d", "user_code": "u", "interval": 1, "verification_uri": "file:///a"})"},
            "/token"},
        Failure{"LoginIsRefused", "/token", {R"({"error": "access_denied"})", 400}, "/graph/me"},
        Failure{"TokenHoldsAHeader", "/token", {R"({"access_token": "a\r\nX: y"})"}, "/graph/me"},
        Failure{"ProfileStalls", "/graph/me", {.stalls = true}, "/upload"},
        Failure{"ProfileHasOtherTypes", "/graph/me", {R"({"id": [1], "name": null})"}, "/upload"},
        Failure{"ProfileRedirects", "/graph/me", {.redirect = "/photo"}, "/photo"},
        Failure{"ProfileIsOversized",
                "/graph/me",
                {R"({"id": "7"})" + std::string(HttpClient::mostBytes, ' ')},
                "/upload"},
        Failure{"UploadFails", "/upload", {.status = 500}, "/graph/me/friends"},
        Failure{"FriendsAreNoList", "/graph/me/friends", {R"({"data": 3})"}, "/scores"},
        Failure{"ScoresAreTruncated", "/scores", {"<scores><fbuser><user"}, "/photo"}),
    [](const auto& test) { return test.param.name; });

} // namespace
} // namespace stapelwerk
