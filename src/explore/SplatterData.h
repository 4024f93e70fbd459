#pragma once
// How a pollution trail looks: the puddles of one emission and their sprites, sizes, angles,
// colour, alpha and fades. An asset "Splatter/<name>" (JSON) with the fields below, all optional:
//   {"SplatterSprites": ["puddle_1", ...], "NumberOfSplattersPerEmission": 3,
//    "MinScale": 0.8, "MaxScale": 1.2, "MinAngle": 0, "MaxAngle": 360,
//    "MinIntensity": 0.9, "MaxIntensity": 1, "MinAlpha": 0.6, "MaxAlpha": 0.9,
//    "FadesIn": true, "FadeInDuration": 0.3, "FadeInStartingScale": 0.5,
//    "FadesOut": true, "SecondsUntilFadeOutStarts": 4, "FadeOutDuration": 1,
//    "RandomPosRange": 0.2, "SplatterColor": [r, g, b, a] or "RRGGBB(AA)"}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"

struct SplatterData {
    std::vector<std::string> SplatterSprites;
    int NumberOfSplattersPerEmission = 1;
    float MinScale = 1, MaxScale = 1;
    float MinAngle = 0, MaxAngle = 0;
    float MinIntensity = 1, MaxIntensity = 1;
    float MinAlpha = 1, MaxAlpha = 1;
    bool FadesIn = false;
    float FadeInDuration = 0;
    float FadeInStartingScale = 1;
    bool FadesOut = false;
    float SecondsUntilFadeOutStarts = 0;
    float FadeOutDuration = 0;
    float RandomPosRange = 0;
    engine::ColorF SplatterColor = engine::ColorF::White();

    // The asset "Splatter/" + name, cached; null (with a warning) when it is missing or not one.
    static std::shared_ptr<const SplatterData> Load(std::string_view name);
    // From text; null with the fault in error.
    static std::shared_ptr<const SplatterData> Parse(std::string_view text, std::string* error);
};
