// Mission progress reported over the stand-in server: counts within a second go out as one
// request once the report clock has run, and a report that fails in any way (an error type, a
// server fault, an unreadable answer, a held request dropped after the watch) goes out again with
// the next one, while a delivered one does not.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "data/SampleBundleFixture.h"
#include "engine/core/FrameLoop.h"
#include "model/AnswerText.h"
#include "model/MissionManager.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/AnswerGate.h"
#include "support/FramesUntil.h"

namespace {

using namespace std::chrono_literals;
using Type = MissionManager::MissionType;
constexpr const char* kProgress = "play/mission/progress";

// Sample missions: 1 ProductionGold, reported on every change; 4 TotalStructure of 3, reported at
// its target.
class MissionReports : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        ASSERT_TRUE(m_server.Start());
        m_server.Answer(kProgress, R"({"ret":{}})");
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        missions().ParseMissionData(Answer(R"({"m":[{"missionId":1,"cnt":0},{"missionId":4,"cnt":0}]})")->GetValue().AsMap().Find("m")->AsList());
    }
    void TearDown() override {
        m_server.Stop();
        SampleBundleFixture::TearDown();
    }
    static MissionManager& missions() { return MissionManager::GetInst(); }
    // The bodies the server received once the queue has run dry.
    std::vector<std::string> Received() {
        EXPECT_TRUE(FramesUntil([&] { return !web->GetIsRequesting() && web->QueuedCount() == 0; }));
        std::vector<std::string> bodies;
        for (const auto& request : m_server.Requests()) bodies.push_back(request.body);
        m_server.ClearRequests();
        return bodies;
    }

    stubserver::StubGameServer m_server;
    WebServer* web = nullptr;
};

}  // namespace

TEST_F(MissionReports, CountsWithinASecondGoOutAsOneRequest) {
    for (int i = 0; i < 5; ++i) {
        missions().IncreaseActiveMissionData(Type::ProductionGold, 0, 100, 0);
        missions().Update(0.0625f);
    }
    EXPECT_EQ(m_server.RequestCount(), 0u);
    missions().Update(0.6875f);
    EXPECT_EQ(Received(), std::vector<std::string>{R"({"cntPerId":{"1":500}})"});
    missions().IncreaseActiveMissionData(Type::TotalStructure, 0, 3, 0);
    missions().Update(1.0f);
    EXPECT_EQ(Received(), std::vector<std::string>{R"({"cntPerId":{"4":3}})"}) << "delivered progress is not sent again";
}

TEST_F(MissionReports, AFailedReportGoesOutAgainWithTheNext) {
    using stubserver::Fault;
    using stubserver::Script;
    const struct {
        const char* name;
        Script script;
        bool heldAndDropped = false;
    } cases[] = {
        {"an error type", {.answer = stubserver::StubGameServer::ErrAnswer(1)}},
        {"a server fault", {.answer = R"({"ret":{}})", .status = 500}},
        {"an unreadable answer", {.answer = R"({"ret":{}})", .fault = Fault::Empty}},
        {"dropped after the watch", {}, true},
    };
    missions().GetMissionData(4)->m_iProgress = 3;  // at its target: reported on every count
    std::int32_t gold = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto gate = std::make_shared<AnswerGate>();
        if (c.heldAndDropped) {
            m_server.AnswerWith(kProgress, [gate, calls = std::make_shared<std::atomic<int>>(0)](const stubserver::RecordedRequest&) {
                if (++*calls == 1) gate->Wait();
                return std::string(R"({"ret":{}})");
            });
        } else {
            m_server.SetScript(kProgress, c.script);
        }
        gold += 100;
        missions().IncreaseActiveMissionData(Type::ProductionGold, 0, 100, 0);
        missions().Update(1.0f);
        if (c.heldAndDropped) {
            ASSERT_TRUE(FramesUntil([&] { return gate->Arrived(); }));
            for (int i = 0; i < 130; ++i) engine::FrameLoop::Tick(0.08f);  // 10.4 s of scaled time
            ASSERT_TRUE(web->IsHoldingRequest());
            web->DropHeldRequest();
            gate->Open();
            ASSERT_TRUE(m_server.WaitForRequests(1, 10s));
        }
        const std::string failed = R"("1":)" + std::to_string(gold);
        EXPECT_EQ(Received(), std::vector<std::string>{"{\"cntPerId\":{" + failed + "}}"});

        m_server.Answer(kProgress, R"({"ret":{}})");
        missions().IncreaseActiveMissionData(Type::TotalStructure, 0, 0, 0);
        missions().Update(1.0f);
        EXPECT_EQ(Received(), std::vector<std::string>{"{\"cntPerId\":{\"4\":3," + failed + "}}"});
    }
}
