#pragma once
// Fixture for tests of the text store and the helpers that read it: a fresh game state with stored
// settings in a fresh file, and a device language chosen by the test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "support/GameReset.h"
#include "support/TempFolder.h"

class TextStoreFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Fresh();
    }
    void TearDown() override { ResetGame(); }

    // A fresh game state on this test's settings file, the device language Korean.
    void Fresh() {
        ResetGame(m_dir / "settings.json");
        engine::Device::SetSystemLanguage("Korean");
    }

    // Adds a key to all thirteen tables, as the loaders do: the Korean text, and the other text in
    // every other language.
    static void AddText(std::string_view key, std::string_view korean, std::string_view other) {
        LanguageManager& store = LanguageManager::GetInst();
        for (const auto& language : LanguageManager::kLanguages) {
            store.SetLanguageText(language.name, key, language.name == "Korean" ? korean : other);
        }
    }

    TempFolder m_dir;
};
