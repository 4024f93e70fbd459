#pragma once
// A whole citizen object as the server sends it, for the tests of citizen arrays and rewards.
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

// An inside citizen of that serial, working nowhere, with no wish; the members of overrides (an
// object's JSON text) take the place of the base's.
inline std::string CitizenJson(std::int32_t srl, const std::string& overrides = "{}") {
    auto base = platform::JsonReader::Read(
        R"({"srl":0,"ownerSrl":0,"name":"Mira","rareType":2,"sexType":2,"skinColorId":3,"hairId":5,"faceId":6,)"
        R"("jobId":4,"grade":2,"con":3,"dex":1,"str":5,"luck":2,"pollutionLevel":0,"cureCnt":0,"exp":250,"hp":80,)"
        R"("rp":30,"shelterFloorId":0,"shelterRoomSlot":0,"shelterRoomTaskStartTs":0,"itemRecipeId":0,)"
        R"("isInside":true,"isExplore":false,"desireId":0,"desireCnt":0,"lastExploreMapId":1,"citizenNamedId":0})");
    const auto extra = platform::JsonReader::Read(overrides);
    EXPECT_TRUE(extra && extra->IsMap()) << overrides;
    platform::JsonMap citizen = base->AsMap();
    citizen.Set("srl", srl);
    if (extra && extra->IsMap())
        for (const auto& [key, value] : extra->AsMap()) citizen.Set(key, value);
    return platform::JsonWriter::Write(citizen);
}
