#pragma once
// The audio output that AudioSource plays through: a RecordingAudio (silent) until the app sets
// another, such as SdlAudio in a window. Engine::Reset leaves it in place.
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Audio {
public:
    static AudioOutput& Output();
    // Replaces the output (null puts a fresh RecordingAudio); voices of the old one are dropped.
    static void SetOutput(std::unique_ptr<AudioOutput> output);
};

}  // namespace engine
