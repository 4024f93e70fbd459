#pragma once
// Fixture for tests of the text store and the helpers that read it: stored settings in a fresh
// file, a device language chosen by the test, and no store left over from another test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/LanguageManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

class TextStoreFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Settings::Open(m_dir / "settings.json");
        engine::Device::SetSystemLanguage("Korean");
        LanguageManager::Destroy();
    }
    void TearDown() override {
        LanguageManager::Destroy();
        engine::Device::ResetOverrides();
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
