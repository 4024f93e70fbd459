/*
 * Keeps two process-wide collections: the live single instances, keyed by the function that
 * destroys them, and the functions that empty registration tables. Track and Untrack keep the
 * first in step with what exists, and Drop destroys a chosen part of it. Reset runs through the
 * engine, the platform, the instances and the registrations, in that order.
 */
#include "data/GameState.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/SubUtill.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Config.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiTemplates.h"
#include "platform/Services.h"

namespace {

struct Instance {
    std::string name;
    GameState::Life life;
};

// Built on first call, so it can be used during static initialisation in other source files.
std::map<void (*)(), Instance>& Instances() {
    static std::map<void (*)(), Instance> instances;
    return instances;
}

std::set<void (*)()>& Registries() {
    static std::set<void (*)()> registries;
    return registries;
}

// Drops the instances that match, in name order. A destructor may make or drop others, so each
// round takes a fresh list.
template <class Match>
void Drop(Match&& match) {
    // The calls work from a copy because a destroy function may untrack its instance, which would
    // erase from the map during the loop. An entry gets its call even if an earlier destructor has
    // dropped it already.
    std::vector<std::pair<std::string, void (*)()>> order;
    for (const auto& [destroy, instance] : Instances())
        if (match(instance)) order.emplace_back(instance.name, destroy);
    std::sort(order.begin(), order.end());
    for (const auto& entry : order) entry.second();
}

}  // namespace

void GameState::Track(std::string_view name, Life life, void (*destroy)()) {
    Instances()[destroy] = Instance{std::string(name), life};
}

void GameState::Untrack(void (*destroy)()) { Instances().erase(destroy); }

void GameState::TrackRegistry(void (*clear)()) { Registries().insert(clear); }

void GameState::DropLoginState() {
    Drop([](const Instance& instance) { return instance.life == Life::Login; });
}

void GameState::Reset() {
    // Objects first: a kept object going away may still read a single instance.
    engine::Engine::Reset();
    platform::Services::Reset();
    // The engine's process-wide settings, as at start.
    engine::Settings::Reset();
    engine::Config::Clear();
    engine::Device::ResetOverrides();
    engine::WallClock::UseReal();
    engine::Random::Reseed();
    engine::Screen::Reset();
    engine::UiTemplates::ResetTypes();
    engine::Audio::SetOutput(nullptr);
    SubUtill::m_iServerTimeStamp = 0;
    // Destructors may make new instances, so further rounds pick those up; four rounds bound the
    // loop if they keep coming back.
    for (int round = 0; round < 4 && !Instances().empty(); ++round) Drop([](const Instance&) { return true; });
    // Iterates a copy, so a clear function may register again. The set itself stays filled, and
    // the next Reset clears the same tables.
    const std::set<void (*)()> registries = Registries();
    for (void (*clear)() : registries) clear();
}

std::vector<std::string> GameState::LiveInstances() {
    std::vector<std::string> names;
    for (const auto& [destroy, instance] : Instances()) names.push_back(instance.name);
    std::sort(names.begin(), names.end());
    return names;
}
