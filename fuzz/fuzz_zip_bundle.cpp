// The data bundle loader on any bytes as a zip archive: no crash; either an error text, or every
// file entry as a text asset of valid UTF-8 within the unpacked-size limit.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "data/AssetBundle.h"
#include "engine/Log.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    constexpr std::size_t kLimit = 1 << 20;
    const auto bundle = AssetBundle::LoadFromMemory({data, size}, kLimit);
    if (!bundle) {
        if (bundle.Error().empty()) fuzz::Fail("failure without an error text", "");
        return 0;
    }
    std::size_t total = 0;
    for (const AssetBundle::Asset& asset : bundle.Value().GetAllAssets()) {
        if (!asset.m_isText) fuzz::Fail("an entry is not a text asset", asset.m_strName);
        if (!platform::Utf8::IsValid(asset.m_strText)) fuzz::Fail("an asset's text is not UTF-8", asset.m_strName);
        if (!asset.m_strName.empty() && asset.m_strName.back() == '/') fuzz::Fail("a folder entry was kept", asset.m_strName);
        if (asset.m_strText.starts_with("\xEF\xBB\xBF")) fuzz::Fail("the byte-order mark was kept", asset.m_strName);
        total += asset.m_strText.size();
    }
    // Each invalid byte becomes at most three bytes of U+FFFD.
    if (total > 3 * kLimit) fuzz::Fail("the bundle unpacked beyond its limit", std::to_string(total));
    return 0;
}
