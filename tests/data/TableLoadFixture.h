#pragma once
// Fixture for tests of the loaded tables: a table read as the load reads it (its entry of the load
// order, the step before its parser included), the holders and the text store dropped before and
// after, and the warning and error lines of the log collected.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/CsvFixtures.h"
#include "data/CsvManager.h"
#include "data/TextStoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

class TableLoadFixture : public TextStoreFixture {
protected:
    void SetUp() override {
        TextStoreFixture::SetUp();
        m_hook.emplace([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning) m_warnings.push_back(m);
            if (t == engine::LogType::Error) m_errors.push_back(m);
        });
    }
    void TearDown() override {
        m_hook.reset();
        TextStoreFixture::TearDown();
    }

    // Reads csv as the load reads the table of its name; a fault comes back.
    static std::optional<CsvFault> Read(const AssetBundle::Asset& csv) {
        for (const CsvManager::Table& table : CsvManager::kLoadOrder) {
            if (table.m_strName != csv.m_strName) continue;
            const CsvManager::Reader* reader = CsvManager::FindReader(table.m_strName);
            EXPECT_NE(reader, nullptr) << csv.m_strName;
            if (!reader) return std::nullopt;
            try {
                if (reader->m_pBefore) reader->m_pBefore();
                (CsvManager::GetInst().*reader->m_pParser)(csv);
            } catch (const CsvFault& fault) {
                return fault;
            }
            return std::nullopt;
        }
        ADD_FAILURE() << "no table " << csv.m_strName;
        return std::nullopt;
    }
    // The fixture table of that name; it must read without a fault.
    static void ReadFixture(std::string_view name) {
        const auto fault = Read(TableAsset(name));
        EXPECT_FALSE(fault) << fault->what();
    }
    // A table of the given text, for a row or two of its own.
    static AssetBundle::Asset Inline(std::string_view name, std::string_view text) {
        return {std::string(name), std::string(text), true};
    }

    std::optional<engine::ScopedLogHook> m_hook;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
};
