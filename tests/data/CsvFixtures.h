#pragma once
// Table fixtures (CR LF files under tests/fixtures/tables) as bundle assets.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetBundle.h"

inline std::string TableFixturePath(std::string_view file) {
    return std::string(DH_FIXTURES_DIR) + "/tables/" + std::string(file);
}

inline std::string ReadTableFixture(std::string_view file) {
    std::ifstream in(TableFixturePath(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The asset named name with the text of the fixture file (by default name + ".csv").
inline AssetBundle::Asset TableAsset(std::string_view name, std::string_view file = {}) {
    const std::string path = file.empty() ? std::string(name) + ".csv" : std::string(file);
    return {std::string(name), ReadTableFixture(path), true};
}
