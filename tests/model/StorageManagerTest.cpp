// The mailbox: posts read by type from "post/gets", a reward taken from the first post of its
// serial, deletions gathered and settled in one "post/removes", the counts that decide what the
// mailbox button does, and other players' names kept apart from label markup.
#include <gtest/gtest.h>

#include "data/TableLoadFixture.h"
#include "engine/core/ColorF.h"
#include "engine/ui/UiMarkup.h"
#include "model/AnswerText.h"
#include "model/RewardManager.h"
#include "model/StorageManager.h"
#include "platform/JsonWriter.h"

namespace {

// Feeds server answers to the mailbox and checks its list, its counts and the request it builds. A
// fetch fills m_lStorageDataList; taking a reward or deleting a post removes entries from it.
// GetMailboxAction depends on the fetched count, m_iOldStorageCount, and the server's count,
// m_iNowStorageCount, so whatever changes one without the other changes what the button does.
// Deleted serials gather in m_lDeleteStorageIdList until the server's answer settles them.
class Mailbox : public TableLoadFixture {
protected:
    static StorageManager& mail() { return StorageManager::GetInst(); }
    static std::vector<std::int32_t> Serials() {
        std::vector<std::int32_t> serials;
        for (const auto& post : mail().m_lStorageDataList) serials.push_back(post.m_iId);
        return serials;
    }
    // An absent map reads "none", which keeps it apart from a present but empty one, written as
    // {}.
    static std::string Written(const std::optional<platform::JsonMap>& map) {
        return map ? platform::JsonWriter::Write(platform::JsonValue(*map)) : "none";
    }
};

}  // namespace

TEST_F(Mailbox, AFetchReadsEachPostByItsTypeAndReplacesTheList) {
    // An entry from before the fetch; its serial 1 must not show up in the list afterwards.
    mail().m_lStorageDataList.push_back({.m_iId = 1});
    // Nine elements, of which seven are kept. Only the lack of a serial or of the post's object
    // form drops an element; an unknown type (9) or an unreadable "ref" still leaves a post in the
    // list.
    mail().ParseGetStorageData(*Answer(R"({"posts": [
        {"srl": 7, "type": 4, "sendUserSrl": 0, "sendUserName": null, "memo": null,
         "reward": {"type": 1, "refId": 0, "ref": 500}, "ref": 3, "regTs": 100},
        {"srl": 8, "type": 3, "sendUserSrl": 42, "sendUserName": "Raider", "memo": "gg", "ref": {"isWin": true, "log": [1]}, "regTs": 101},
        {"srl": 9, "type": 2, "sendUserSrl": 0, "ref": 5, "regTs": 102},
        {"srl": 10, "type": 1, "ref": null, "regTs": 103},
        {"srl": 11, "type": 5, "ref": "12", "regTs": 104},
        {"srl": 12, "type": 9, "ref": 4, "regTs": 105},
        {"srl": 13, "type": 1, "ref": "many", "regTs": 106},
        {"type": 1}, "post"]})"));
    ASSERT_EQ(Serials(), (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12, 13})) << "the earlier list is gone";
    // The text "12" of post 11 is read as a number without a warning, and the unknown type 9 gives
    // none either.
    EXPECT_EQ(m_warnings.size(), 3u) << "a \"ref\" that is no integer, a post without a serial, an element that is no post";

    const auto& posts = mail().m_lStorageDataList;
    EXPECT_EQ(posts[0].m_iStorageType, StorageManager::kDailyReward);
    // A null name or memo becomes empty text, so labels need no check for a missing value.
    EXPECT_EQ(posts[0].m_strSendUserName, "");
    EXPECT_EQ(posts[0].m_strMemo, "");
    EXPECT_EQ(Written(posts[0].m_jReward), R"({"type":1,"refId":0,"ref":500})");
    EXPECT_EQ(posts[0].m_iRegTs, 100);
    // The type decides the key under which a plain "ref" is stored: 5 in a post of type 2 becomes
    // {"count":5}, while 3 in one of type 4 becomes {"day":3}. The object of type 3 is kept as it
    // came.
    const struct {
        std::size_t post;
        const char* ref;
    } refs[] = {{0, R"({"day":3})"},     {1, R"({"isWin":true,"log":[1]})"}, {2, R"({"count":5})"}, {3, "none"},
                {4, R"({"marketId":12})"}, {5, "none"},                      {6, "none"}};
    for (const auto& r : refs) EXPECT_EQ(Written(posts[r.post].m_jRef), r.ref) << "post " << posts[r.post].m_iId;
    EXPECT_EQ(posts[1].m_iSendUserSrl, 42);
    EXPECT_EQ(posts[1].m_strSendUserName, "Raider");
    EXPECT_EQ(Written(posts[1].m_jReward), "none");
}

TEST_F(Mailbox, ARewardTakesTheFirstPostOfItsSerialAndAlwaysLowersTheFetchedCount) {
    // Serial 5 stands twice with different types, so the type of the remaining post tells which
    // one was taken.
    mail().m_lStorageDataList = {{.m_iId = 5, .m_iStorageType = 1}, {.m_iId = 6}, {.m_iId = 5, .m_iStorageType = 4}};
    mail().m_iOldStorageCount = 3;
    const auto answer = Answer(R"({"rewards": [{"type": 1, "refId": 0, "ref": "500"}]})");
    // The answer holds only the rewards; the serial of the post to remove comes from the request.
    mail().ParseRewardStorageData(*answer, Request(R"({"srl": 5, "storageType": 1})"));
    ASSERT_EQ(Serials(), (std::vector<std::int32_t>{6, 5}));
    EXPECT_EQ(mail().m_lStorageDataList[1].m_iStorageType, 4) << "only the first of that serial left";
    EXPECT_EQ(mail().m_iOldStorageCount, 2);
    ASSERT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 1u);

    // A post already gone: the count still drops, and what the server granted is still applied.
    RewardManager::GetInst().m_lParseRewardDataList.clear();
    // Serial 77 is not in the list, yet the count goes from 2 to 1.
    mail().ParseRewardStorageData(*answer, Request(R"({"srl": 77, "storageType": 1})"));
    EXPECT_EQ(Serials(), (std::vector<std::int32_t>{6, 5}));
    EXPECT_EQ(mail().m_iOldStorageCount, 1);
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 1u);
}

TEST_F(Mailbox, DeletionsGoInOneBatchAndTheCountsDecideTheMailboxButton) {
    using Action = StorageManager::MailboxAction;
    EXPECT_EQ(mail().GetMailboxAction(), Action::None) << "no posts on the server";
    mail().m_iNowStorageCount = 3;
    // The server reports 3 posts and none has been fetched, so the list must be loaded first.
    EXPECT_EQ(mail().GetMailboxAction(), Action::Fetch);
    mail().ParseGetStorageData(*Answer(R"({"posts": [{"srl": 1, "type": 1}, {"srl": 2, "type": 1}, {"srl": 3, "type": 4}]})"));
    mail().OpenMailbox();
    EXPECT_EQ(mail().GetMailboxAction(), Action::OpenCached);

    // Serial 9 was never in the list. It must not reach the request, which otherwise keeps the
    // order of the calls: 3, then 1.
    mail().DeletePost(3);
    mail().DeletePost(1);
    mail().DeletePost(9);
    EXPECT_EQ(Serials(), (std::vector<std::int32_t>{2})) << "deleted posts leave the list at once";
    EXPECT_EQ(platform::JsonWriter::Write(platform::JsonValue(mail().RemovesRequest())), R"({"srls":[3,1]})");
    // Settling lowers the fetched count by the two gathered serials, 3 - 2 = 1, and empties the
    // batch so that they are not sent again. The server's count is still 3, hence the new fetch.
    mail().ParseDeleteStorageData();
    EXPECT_EQ(mail().m_iOldStorageCount, 1);
    EXPECT_TRUE(mail().m_lDeleteStorageIdList.empty());
    EXPECT_EQ(mail().GetMailboxAction(), Action::Fetch) << "the cached list no longer stands for the server's count";
    mail().m_iNowStorageCount = 1;  // the answer's "global" block
    EXPECT_EQ(mail().GetMailboxAction(), Action::OpenCached);
}

TEST_F(Mailbox, ASendersNameShowsAsTypedInMarkedUpText) {
    mail().ParseGetStorageData(*Answer(R"({"posts": [{"srl": 1, "type": 1, "sendUserName": "[FF0000]Boss[-] [[]x"}]})"));
    const auto& post = mail().m_lStorageDataList.at(0);
    EXPECT_EQ(post.m_strSendUserName, "[FF0000]Boss[-] [[]x") << "kept as received";
    // Built as a label would show it: the escaped name between a colour tag and its end. Stripping
    // the markup must give back the name as typed, its own brackets included.
    const std::string shown = "[FFFF00]" + post.SendUserNameMarkup() + "[-]";
    EXPECT_EQ(engine::UiMarkup::Strip(shown), "[FF0000]Boss[-] [[]x");
    const auto lines = engine::UiMarkup::Parse(shown, engine::ColorF::White());
    // Both sizes are asserted because a tag taken from the name would split the text into several
    // runs.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 1u) << "one colour: the name opens none of its own";
}
