// The raid's rules without figures: the attack interval by DEX, damage to RP before HP, the
// defenders' damage, hit rule and aim, the order of the dodge rolls drawn from the raid's seeded
// generator, the gate's fall and the end checks at the one-second tick.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "battle/PvPRaid.h"
#include "data/SampleBundleFixture.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "model/SeededRandom.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// Watch the order of the numbers: DEX, STR, LUCK, then HP and RP. The tests keep the shared
// pointer, so they can read the HP the raid leaves behind.
std::shared_ptr<Own> Citizen(std::int32_t srl, std::int32_t dex, std::int32_t str, std::int32_t luck, std::int32_t hp, std::int32_t rp) {
    auto own = std::make_shared<Own>();
    own->m_iId = srl;
    own->m_pData->m_iDex = dex;
    own->m_pData->m_iStr = str;
    own->m_pData->m_iLuck = luck;
    own->m_iHp = hp;
    own->m_iRp = rp;
    return own;
}

// What the raid told its scene, in order.
struct Recorder : PvPRaid::Field {
    // All kinds of calls go into one list, so the order between them, such as the last hit before
    // the fall, can be checked too.
    std::vector<std::string> calls;
    // Set by a test to stop the repeated reports of the raid's end.
    bool banner = false;
    // The HP is read during the call, so the entry shows that the gate was already lowered when
    // the scene is told.
    void GateHit() override { calls.push_back("hit " + std::to_string(SceneTransManager::GetInst().GetGateHp())); }
    void GateFell() override { calls.push_back("fell"); }
    void FireFromGate(std::int32_t slot) override { calls.push_back("fire " + std::to_string(slot)); }
    void RaiderHurt(const Own& raider, bool dead) override {
        calls.push_back("hurt " + std::to_string(raider.m_iId) + (dead ? " dead" : ""));
    }
    bool BannerShowing() const override { return banner; }
    void RaidDecided(bool gateFell) override { calls.push_back(gateFell ? "decided won" : "decided lost"); }
    // The list is emptied as it is returned, so each call gives only what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class PvPRaidRulesTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        // The managers are shared by the tests, so each starts from the same seed and a full gate
        // of 100. The dodge test relies on this seed to repeat the rolls.
        PvPManager::GetInst().SetSeed(100000);
        SceneTransManager::GetInst().SetGateHp(100);
    }
    std::unique_ptr<PvPRaid> Raid(std::vector<std::shared_ptr<Own>> raiders, std::vector<PvPRaid::Defender> defenders, int air = 0) {
        std::vector<PvPRaid::Raider> records;
        for (auto& own : raiders) records.push_back({own});
        auto raid = std::make_unique<PvPRaid>(std::move(records), std::move(defenders), air);
        // The raid reports to the fixture's recorder by pointer, so it must not be run after the
        // fixture is gone.
        raid->SetField(&field);
        return raid;
    }
    static int Gate() { return SceneTransManager::GetInst().GetGateHp(); }

    Recorder field;
};

}  // namespace

TEST_F(PvPRaidRulesTest, IntervalsDamageDefenceAndAimFollowTheirRules) {
    // Each point of DEX takes 0.05 s off one second, down to 0.5 s: DEX 4 gives 0.8 and DEX 25 no
    // more than DEX 10. A negative DEX slows beyond one second.
    for (const auto& [dex, interval] : {std::pair{10, 0.5f}, std::pair{25, 0.5f}, std::pair{0, 1.0f}, std::pair{4, 0.8f}, std::pair{-2, 1.1f}})
        EXPECT_FLOAT_EQ(PvPRaid::Interval(dex), interval) << "DEX " << dex;
    // A quarter of the attack, rounded down but at least 1: 9 gives 2, while 3 would give 0 and is
    // raised to 1.
    for (const auto& [attack, damage] : {std::pair{3, 1}, std::pair{9, 2}, std::pair{0, 1}, std::pair{40, 10}})
        EXPECT_EQ(PvPRaid::DefenderDamage(attack), damage) << attack;
    // A shot hits when its roll exceeds twice the LUCK, and that bound stops at 50. LUCK 10 dodges
    // up to 20; LUCK 60 would reach 120 but dodges no more than 50.
    const struct {
        int luck, roll;
        bool hits;
    } shots[] = {{25, 50, false}, {25, 51, true}, {60, 50, false}, {10, 20, false}, {10, 21, true}, {0, 1, true}};
    for (const auto& s : shots) EXPECT_EQ(PvPRaid::ShotHits(s.roll, s.luck), s.hits) << "LUCK " << s.luck << " roll " << s.roll;

    // Two raiders are shared out: slots 1 and 2 aim at the first, slot 3 at the second. With three
    // or five raiders the slot is the raider's place, so slot 4 of three has no target.
    const struct {
        int slot;
        std::size_t raiders;
        int index;  // -1: no target
    } aims[] = {{1, 1, 0}, {3, 1, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 1}, {6, 2, -1}, {1, 3, 0}, {3, 3, 2}, {3, 5, 2}, {4, 3, -1}, {1, 0, -1}};
    for (const auto& a : aims) {
        const auto index = PvPRaid::AimIndex(a.slot, a.raiders);
        EXPECT_EQ(index ? static_cast<int>(*index) : -1, a.index) << "slot " << a.slot << " of " << a.raiders;
    }

    // RP takes the hits while any is left, what exceeds it lost; then HP, which stays at 1 at the end.
    Own raider = *Citizen(1, 0, 0, 0, 30, 5);
    // The 12 uses up the 5 RP and the other 7 are dropped, so HP stays 30. The next 12 brings HP
    // to 18, and 20 is more than that, which returns true.
    EXPECT_FALSE(PvPRaid::TakeDamage(raider, 12));
    EXPECT_EQ(std::make_pair(raider.m_iHp, raider.m_iRp), std::make_pair(30, 0));
    EXPECT_FALSE(PvPRaid::TakeDamage(raider, 12));
    EXPECT_EQ(raider.m_iHp, 18);
    EXPECT_TRUE(PvPRaid::TakeDamage(raider, 20));
    EXPECT_EQ(std::make_pair(raider.m_iHp, raider.m_iRp), std::make_pair(1, 0));
}

TEST_F(PvPRaidRulesTest, ALongFrameHitsOnceAndKeepsTheSurplusWhileRunningRaidersOnlyCycle) {
    // DEX 10 means a hit every 0.5 s and STR 7 takes 7 off the gate. The two raiders are alike, so
    // they differ only in having arrived.
    const auto fast = Citizen(1, 10, 7, 0, 100, 0);
    const auto runner = Citizen(2, 10, 7, 0, 100, 0);
    auto raid = Raid({fast, runner}, {});
    raid->Arrive(*fast);
    // Each frame: the gate's HP after each hit, then "tick" when the one-second tick ran.
    const auto frame = [&](float dt) {
        raid->Frame(dt);
        std::vector<std::string> seen;
        for (const std::string& call : field.Take()) {
            if (call.rfind("hit", 0) == 0) seen.push_back(call);
            // Even with no air damage the one-second tick reports the raiders as hurt, which
            // serves here as its mark. Only raider 1 is looked at, so one tick gives one entry.
            if (call == "hurt 1" && (seen.empty() || seen.back() != "tick")) seen.push_back("tick");
        }
        return seen;
    };
    using Seen = std::vector<std::string>;
    // Of the 2.5 s one interval of 0.5 is spent, leaving 2.0 for later frames. The one-second
    // clock runs once and starts again from zero.
    EXPECT_EQ(frame(2.5f), (Seen{"hit 93", "tick"})) << "one hit in the frame";
    EXPECT_FLOAT_EQ(raid->Raiders()[0].m_fBattleTimer, 2.0f);
    EXPECT_FLOAT_EQ(raid->Raiders()[1].m_fBattleTimer, 2.0f) << "the runner's clock cycles too, without hitting";
    EXPECT_EQ(frame(0), (Seen{"hit 86"})) << "the surplus carries";
    EXPECT_EQ(frame(0), (Seen{"hit 79"}));
    // Had that clock kept its 1.5 s, a tick would already have come with the empty frames. Instead
    // 0.99 s is not enough and the next 0.01 s completes the second.
    EXPECT_EQ(frame(0.99f), (Seen{"hit 72"})) << "the one-second clock dropped its surplus";
    EXPECT_EQ(frame(0.01f), (Seen{"hit 65", "tick"}));
}

TEST_F(PvPRaidRulesTest, DodgeRollsAreDrawnAfterEachShotWithATargetInTheDefendersOrder) {
    // With LUCK 10 rolls up to 20 are dodged, and 500 HP is enough to survive all the shots, so
    // the aims never shift.
    const auto raider = Citizen(1, 0, 0, 10, 500, 0);
    const auto other = Citizen(2, 0, 0, 10, 500, 0);
    // Of two raiders slots 1 and 2 aim at the first: slot 2 shoots every 0.5 s, slot 1 every 1 s;
    // slot 6 has no raider to aim at.
    std::vector<PvPRaid::Defender> defenders{{2, Citizen(12, 10, 9, 0, 50, 0)}, {1, Citizen(11, 0, 40, 0, 50, 0)},
                                             {6, Citizen(16, 10, 40, 0, 50, 0)}};
    auto raid = Raid({raider, other}, defenders);
    // Eight quarters make two seconds. Slot 2 is due at 0.5, 1, 1.5 and 2 s, slot 1 at 1 and 2 s;
    // when both are due slot 2 goes first, as it stands first in the list.
    for (int i = 0; i < 8; ++i) raid->Frame(0.25f);
    const std::vector<std::string> calls = field.Take();
    std::vector<std::string> fired;
    for (const auto& call : calls)
        if (call.rfind("fire", 0) == 0) fired.push_back(call);
    EXPECT_EQ(fired, (std::vector<std::string>{"fire 2", "fire 2", "fire 1", "fire 2", "fire 2", "fire 1"}));
    // The same rolls from a fresh generator of the seed decide the same hits.
    SeededRandom fresh(100000);
    std::int32_t hp = 500;
    for (const auto& shot : fired) {
        const std::int32_t roll = fresh.Range(1, 100);
        // The attacks of 9 and 40 do 2 and 10 damage.
        if (roll > 20) hp -= shot == "fire 2" ? 2 : 10;
    }
    EXPECT_EQ(raider->m_iHp, hp);
    // Both generators must now stand at the same place. A roll for slot 6, which never shoots,
    // would shift the raid's by one.
    EXPECT_EQ(PvPManager::GetInst().RandomRange(1, 100), fresh.Range(1, 100)) << "six draws and no more";
}

TEST_F(PvPRaidRulesTest, WhenOneOfTwoRaidersDiesEveryDefenderShootsTheSurvivor) {
    // With LUCK 0 no roll from 1 to 100 is dodged, and a shot of 10 is more than the 3 HP of the
    // first raider.
    const auto first = Citizen(1, 0, 0, 0, 3, 0);
    const auto second = Citizen(2, 0, 0, 0, 500, 0);
    std::vector<PvPRaid::Defender> defenders{{1, Citizen(11, 0, 40, 0, 50, 0)}, {2, Citizen(12, 0, 40, 0, 50, 0)},
                                             {3, Citizen(13, 0, 40, 0, 50, 0)}};
    auto raid = Raid({first, second}, defenders);
    // With DEX 0 all three defenders are due once in this single frame, so the death falls between
    // their shots.
    raid->Frame(1.0f);
    const std::vector<std::string> calls = field.Take();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "fire 1");
    // The dead raider leaves the list within the frame, so slot 2, which shared the first target,
    // already finds the survivor.
    ASSERT_EQ(raid->Raiders().size(), 1u) << "the first hit that lands kills the first raider";
    EXPECT_EQ(raid->Raiders()[0].own, second);
    for (const auto& call : calls) {
        if (call.rfind("hurt", 0) == 0 && call != "hurt 1 dead") {
            EXPECT_EQ(call, "hurt 2");
        }
    }
}

TEST_F(PvPRaidRulesTest, AFallenGateStopsTheHitsAndTheAirAndIsReportedAsOneAtTheNextTick) {
    // Two hits of 7 are needed: the first leaves 5, the second would give -2 but stops at 0.
    SceneTransManager::GetInst().SetGateHp(12);
    const auto a = Citizen(1, 10, 7, 0, 50, 0);
    const auto b = Citizen(2, 10, 7, 0, 50, 0);
    auto raid = Raid({a, b}, {}, 5);
    raid->Arrive(*a);
    raid->Arrive(*b);
    raid->Frame(0.5f);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"hit 5", "hit 0", "fell"}));
    EXPECT_EQ(Gate(), 0);
    EXPECT_EQ(raid->Raiders()[1].m_iBattleStep, PvPRaid::kRetreating);
    // Together with the last frame this makes one second, so the tick runs. It raises the gate
    // from 0 to 1, which keeps the following ticks from finding it fallen again.
    raid->Frame(0.5f);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"decided won"})) << "no air damage, no hits; the end at the tick";
    EXPECT_EQ(Gate(), 1);
    EXPECT_TRUE(PvPManager::GetInst().m_isWin);
    EXPECT_EQ(a->m_iHp, 50);
    for (int i = 0; i < 3; ++i) raid->Frame(1);
    EXPECT_TRUE(field.Take().empty()) << "the gate stands at 1 with raiders left: nothing more";
    // A raider that falls later does not turn the won raid into a loss.
    raid->ApplyDmg(*a, 100);
    raid->ApplyDmg(*b, 100);
    field.Take();
    raid->Frame(1);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"decided won"}));
    EXPECT_TRUE(PvPManager::GetInst().m_isWin);
}

TEST_F(PvPRaidRulesTest, TheLastRaiderDeadWithTheGateStandingIsALossReportedUntilTheBannerShows) {
    // The air does 5 each second. The first tick uses up the 3 RP and loses the other 2; the
    // second exceeds the 4 HP.
    const auto raider = Citizen(1, 0, 0, 0, 4, 3);
    auto raid = Raid({raider}, {}, 5);
    raid->Frame(1);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"hurt 1"})) << "the air takes RP first";
    raid->Frame(1);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"hurt 1 dead", "decided lost"}));
    EXPECT_EQ(raider->m_iHp, 1);
    // Only a fallen gate is set to 1; a loss leaves its HP alone.
    EXPECT_EQ(Gate(), 100) << "unchanged";
    EXPECT_FALSE(PvPManager::GetInst().m_isWin);
    raid->Frame(1);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"decided lost"})) << "each tick until the banner shows";
    field.banner = true;
    raid->Frame(1);
    EXPECT_TRUE(field.Take().empty());
}
