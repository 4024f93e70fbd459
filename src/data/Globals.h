#pragma once
// Constants fixed when the client is built.
#include <string_view>

class Globals {
public:
    Globals() = delete;

    // SubUtill::ShowLog writes only when this is set.
    static constexpr bool SHOW_LOG = false;
    // Tables come from the downloaded data bundle.
    static constexpr bool IS_ASSETBUNDLE = true;
    static constexpr bool DEBUG = false;
    static constexpr int PUBLISHER_VERSION = 1;
    static constexpr int PUBLISHER_NATION = 2;
    // Sent to the server and compared with its client version as an integer; "84" shows as 1.8.4.
    static constexpr std::string_view CLIENT_VERSION = "84";
    static constexpr std::string_view BUNDLE_VERSION = "198";
    static constexpr std::string_view BUILD_DATE = "200720";
    static constexpr bool UseMonsterDefence = true;
};
