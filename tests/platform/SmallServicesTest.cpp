/*
 * Covers four small services built on a ServicePump. VideoPlayer and Permissions report through
 * callbacks on a later pump, never inside the call, while LocalNotices and Browser take effect at
 * once and are checked through what they recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Browser.h"
#include "platform/LocalNotices.h"
#include "platform/Permissions.h"
#include "platform/VideoPlayer.h"

using platform::ServicePump;

TEST(VideoPlayer, FilmEndsAfterItsLengthOrOnTheNextPumpWhenSkipped) {
    ServicePump pump;
    // Two seconds is the length of any film without its own SetLength entry, so intro.mp4 ends at
    // frame 2 x 60 = 120.
    platform::VideoPlayer video(pump, platform::VideoPlayer::Settings{2.0f});
    video.SetLength("short.mp4", 0.5f);
    int ended = 0;
    int endedAtFrame = 0;
    video.Play("intro.mp4", [&] {
        ++ended;
        endedAtFrame = static_cast<int>(pump.Frame());
    });
    EXPECT_TRUE(video.IsPlaying());
    // The bound of 200 frames keeps a film that never ends from hanging the test.
    for (int i = 0; i < 200 && ended == 0; ++i) pump.Pump(1.0f / 60.0f);
    EXPECT_EQ(endedAtFrame, 120);
    EXPECT_FALSE(video.IsPlaying());

    video.Play("intro.mp4", [&] { ++ended; });
    pump.Pump(0.1f);
    video.Skip();
    EXPECT_EQ(ended, 1);  // never inside the call
    // Even a pump of zero seconds delivers the skipped film's end, since Skip leaves no playing
    // time to wait for.
    pump.Pump(0.0f);
    EXPECT_EQ(ended, 2);

    // A new film replaces the playing one, whose end is never reported.
    video.Play("intro.mp4", [&] { ended += 100; });
    // Adding 100 in the replaced film's callback makes a stray report unmistakable: ended would be
    // over 100 instead of 3.
    video.Play("short.mp4", [&] { ++ended; });
    pump.Pump(0.5f);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(video.Film(), "short.mp4");
}

TEST(Permissions, AnswerGrantedForEachOnALaterPump) {
    ServicePump pump;
    platform::Permissions permissions(pump);
    std::vector<std::string> granted;
    // Granted before any request has been made.
    EXPECT_TRUE(permissions.IsGranted("android.permission.CAMERA"));
    permissions.Request({"a", "b"}, [&](const std::string& p, bool ok) {
        if (ok) granted.push_back(p);
    });
    EXPECT_TRUE(granted.empty());
    pump.Pump(0.0f);
    // One Request call gives one answer per permission, in the order they were listed.
    EXPECT_EQ(granted, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(permissions.Called("Request a"));
}

TEST(LocalNotices, KeepsOneNoticePerIdUntilCancelled) {
    ServicePump pump;
    platform::LocalNotices notices(pump);
    notices.Initialise();
    notices.Schedule(2, "Duskhollow", "one day", 86400);
    notices.Schedule(1, "Duskhollow", "gold", 300);
    // Reusing id 2 replaces the earlier notice, so two remain rather than three and Find returns
    // the new text.
    notices.Schedule(2, "Duskhollow", "one day again", 86400);
    ASSERT_EQ(notices.Scheduled().size(), 2u);
    EXPECT_EQ(notices.Find(2)->text, "one day again");
    notices.Cancel(2);
    notices.Cancel(9);  // nothing scheduled: fine
    EXPECT_FALSE(notices.Find(2));
    EXPECT_EQ(notices.Find(1)->delaySeconds, 300);
    // Scheduling only records the notice; no task is queued, so pumping would not make it fire.
    EXPECT_EQ(pump.PendingCount(), 0u);
}

TEST(Browser, OpensOnlyWebAddresses) {
    engine::Log::SetEcho(false);
    ServicePump pump;
    platform::Browser browser(pump);
    struct Case {
        std::string url;
        bool opens;
    };
    // Only the http and https schemes are accepted. An empty address and other schemes return
    // false.
    for (const Case& c : std::vector<Case>{{"https://example.org/a", true},
                                          {"http://example.org", true},
                                          {"", false},
                                          {"file:///etc/passwd", false},
                                          {"javascript:alert(1)", false}}) {
        EXPECT_EQ(browser.OpenUrl(c.url), c.opens) << c.url;
    }
    // Refused addresses leave no trace here; accepted ones keep the order of the calls.
    EXPECT_EQ(browser.Opened(), (std::vector<std::string>{"https://example.org/a", "http://example.org"}));
}
