#pragma once
// Fixture for tests on the sample data bundle (tests/fixtures/bundle, packed to DH_SAMPLE_BUNDLE):
// LoadAll reads the built-in language tables, then the whole bundle, as the login scene does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/AssetBundle.h"
#include "data/CsvManager.h"
#include "data/TableLoadFixture.h"
#include "engine/core/Resources.h"

class SampleBundleFixture : public TableLoadFixture {
protected:
    void LoadAll() {
        auto bundle = AssetBundle::LoadFromFile(DH_SAMPLE_BUNDLE);
        ASSERT_TRUE(bundle) << bundle.Error();
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/assets");
        CsvManager& csv = CsvManager::GetInst();
        ASSERT_EQ(csv.BuiltInLanguageSetting(CsvManager::kLanguageFixPath), std::nullopt);
        ASSERT_EQ(csv.BuiltInLanguageSetting(CsvManager::kLanguageWebErrorPath), std::nullopt);
        csv.m_pCsvs = std::move(bundle).Value().TakeAllAssets();
        const auto fault = csv.CsvFileRead();
        ASSERT_FALSE(fault) << fault->what();
    }
};
