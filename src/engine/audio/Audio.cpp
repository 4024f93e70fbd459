/*
 * Holds the one current output, which is never null, so Output can dereference it unchecked.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"

namespace engine {
namespace {

// Created on first use and never deleted, so it outlives other static objects.
std::unique_ptr<AudioOutput>& Current() {
    static auto* output = new std::unique_ptr<AudioOutput>(std::make_unique<RecordingAudio>());
    return *output;
}

}  // namespace

AudioOutput& Audio::Output() { return *Current(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    Current() = output ? std::move(output) : std::make_unique<RecordingAudio>();
}

}  // namespace engine
