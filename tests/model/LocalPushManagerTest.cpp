// Local notices go to the platform's notice service by type: a type's new notice replaces its
// earlier one, and deleting the types one by one leaves nothing scheduled.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "model/LocalPushManager.h"
#include "platform/Services.h"
#include "support/GameReset.h"

namespace {

class LocalPushManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetGame();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ResetGame();
    }
};

}  // namespace

TEST_F(LocalPushManagerTest, NoticesAreKeptOnePerTypeAndDeletedByType) {
    using Type = LocalPushManager::NotificationType;
    LocalPushManager* push = LocalPushManager::Instance();
    push->InitLocalPush();
    push->SetNotification(Type::OneDay, "Duskhollow", "Come back", 86400);
    push->SetNotification(Type::Week, "Duskhollow", "A week", 604800);
    push->SetNotification(Type::CreateGold, "Duskhollow", "Gold", 90);
    push->SetNotification(Type::CreateGold, "Duskhollow", "Gold ready", 30);

    const platform::LocalNotices& notices = platform::Services::Notices();
    ASSERT_EQ(notices.Scheduled().size(), 3u);
    const auto gold = notices.Find(static_cast<int>(Type::CreateGold));
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->text, "Gold ready");
    EXPECT_EQ(gold->delaySeconds, 30);

    for (const Type type : {Type::CreateGold, Type::OneDay, Type::ThreeDay, Type::Week}) push->DeleteNotification(type);
    EXPECT_TRUE(notices.Scheduled().empty());
    EXPECT_TRUE(notices.Called("Initialise"));
}
