#pragma once
// Map piece layouts made in code for the generator's tests: a shape of blocks, drawn in rows from
// the top ('#' an occupied block, '.' an empty one), every cell of an occupied block holding one
// tile id; an optional second layer marks the lower left cell of each occupied block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiTemplates.h"
#include "explore/MapPiece.h"

namespace maptest {

inline std::string TilemapJson(const std::string& name, int w, int h, const std::vector<long>& cells) {
    std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "Tilemap", "size": [)" + std::to_string(w) +
                       ", " + std::to_string(h) + R"(], "cells": [)";
    for (std::size_t i = 0; i < cells.size(); ++i) json += (i ? "," : "") + std::to_string(cells[i]);
    return json + "]}]}";
}

// The layout of a shape of blocks of bs cells.
inline std::shared_ptr<const engine::UiTemplate> Layout(const std::vector<std::string>& rows, int bs, int tile,
                                                        int marker = -1) {
    const int bh = static_cast<int>(rows.size()), bw = static_cast<int>(rows.front().size());
    const int w = bw * bs, h = bh * bs;
    std::vector<long> ground(static_cast<std::size_t>(w) * h, -1), marks(ground.size(), -1);
    for (int j = 0; j < bh; ++j) {
        const std::string& row = rows[static_cast<std::size_t>(bh - 1 - j)];
        for (int i = 0; i < bw; ++i) {
            if (row[static_cast<std::size_t>(i)] != '#') continue;
            for (int y = 0; y < bs; ++y) {
                for (int x = 0; x < bs; ++x) ground[static_cast<std::size_t>((j * bs + y) * w + i * bs + x)] = tile;
            }
            marks[static_cast<std::size_t>(j * bs * w + i * bs)] = marker;
        }
    }
    std::string json = R"({"name": "Piece", "components": [{"type": "TilemapGroup"}], "children": [)" + TilemapJson("Tile0", w, h, ground);
    if (marker >= 0) json += "," + TilemapJson("Tile1", w, h, marks);
    json += "]}";
    std::string error;
    auto layout = engine::UiTemplates::Parse(json, "test piece", &error);
    EXPECT_TRUE(layout) << error;
    return layout;
}

inline std::shared_ptr<const MapPiece> Piece(const std::vector<std::string>& rows, int bs = 2, int tile = 1, int marker = -1) {
    std::string error;
    auto piece = MapPiece::Read(Layout(rows, bs, tile, marker), bs, &error);
    EXPECT_TRUE(piece) << error;
    return piece;
}

// Puts a layout under a resource path, as if read from the asset folder.
inline void Publish(const std::string& path, std::shared_ptr<const engine::UiTemplate> layout) {
    engine::Resources::Add<const engine::UiTemplate>(path, std::move(layout));
}

}  // namespace maptest
