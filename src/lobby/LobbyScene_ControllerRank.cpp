// The total-ranking view: the top scores of a leaderboard with the peers' names.
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/ui/UiMarkup.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/SocialManager.h"
#include "platform/GameServices.h"
#include "platform/JsonReader.h"
#include "platform/Services.h"
#include "platform/Utf8.h"

namespace {

std::string BoardName(int board) { return "Leaderboard_" + std::to_string(board); }

// The game service's id of the board, or empty.
std::string BoardId(int board) {
    // The map is keyed by the built name, so board 1 is looked up as "Leaderboard_1".
    const auto& map = SocialManager::GetInst().m_dAndroidMap;
    const auto it = map.find(BoardName(board));
    return it == map.end() ? std::string() : it->second;
}

}  // namespace

// Makes a peer's name fit for a row: control characters are dropped, the rest is cut to
// kPeerNameLength code points, and markup is escaped. The limit counts kept characters, not bytes,
// so a multi-byte letter counts as one and is not split.
std::string LobbyScene_Controller::PeerName(std::string_view name) {
    std::string cut;
    std::size_t shown = 0;
    for (std::size_t pos = 0; pos < name.size() && shown < kPeerNameLength;) {
        char32_t cp = 0;
        pos += platform::Utf8::Decode(name, pos, cp);
        if (cp < 0x20 || cp == 0x7F) continue;  // no line breaks or control characters in a row
        platform::Utf8::Append(cut, cp);
        ++shown;
    }
    // Escaping comes last; done before the cut, its extra characters would use up the limit and a
    // cut could fall inside an escape.
    return engine::UiMarkup::Escape(cut);
}

// Fills rank, id and value first, so a score with missing or unreadable metadata still gives a
// row. Its nickname is then empty, which is how CheckTotalRank finds the rows whose names it must
// ask for.
PlayerManager::TopRankData LobbyScene_Controller::ReadScore(int rank, const std::string& userId, std::int64_t value,
                                                            const std::string& metadata) {
    PlayerManager::TopRankData row;
    row.m_iRank = rank;
    row.m_strUserId = userId;
    row.m_iValue = static_cast<int>(value);
    if (metadata.empty()) return row;
    const std::string text = SubUtill::Base64Decoding(metadata);
    if (text.empty()) return row;
    const auto json = platform::JsonReader::Read(text);
    if (!json || !json->IsMap()) return row;
    // The name is Base64 inside JSON that was itself Base64, so it is decoded a second time before
    // PeerName trims it.
    if (const auto name = TovikJson::JsonRead::Text(json->AsMap(), "name"))
        row.m_strNickName = PeerName(SubUtill::Base64Decoding(*name));
    row.m_iNationCode = TovikJson::JsonRead::Int(json->AsMap(), "nationCode").value_or(0);
    return row;
}

// A Google player who is signed in goes to board 1, one who is not gets the login error, and a
// guest is asked about linking an account. On other channels the button does nothing.
void LobbyScene_Controller::MenuLeaderBoardRankBtn() {
    const PlayerManager& player = PlayerManager::GetInst();
    const LanguageManager& texts = LanguageManager::GetInst();
    if (player.ChannelType() == PlayerManager::kChannelGoogle) {
        if (platform::Services::Games().IsSignedIn()) {
            ShowLeaderBoardRank(1);
        } else {
            OpenOkCancelPanel(texts.GetText("SOCIAL_GOOGLE_LOING_ERROR"), UI_OkCancel::State::GoogleLoginError, true, nullptr);
        }
    } else if (player.ChannelType() == PlayerManager::kChannelGuest) {
        OpenOkCancelPanel(texts.GetText("GOOGLE_MAPPING_QUESTION"), UI_OkCancel::State::GoogleMappingQuestion, true, nullptr);
    }
}

void LobbyScene_Controller::ShowLeaderBoardRank(int board) {
    platform::GameServices& games = platform::Services::Games();
    if (!games.IsSignedIn()) return;
    OpenLoadingPanel(LanguageManager::GetInst().GetText("GET_TOTAL_RANK"));
    // Emptied before the request because the answer appends its rows; otherwise a second opening
    // would list the old scores as well.
    PlayerManager::GetInst().m_lTopRankList.clear();
    // The answer can arrive after the lobby is gone, so the callback holds a weak reference and
    // gives up when it no longer resolves.
    engine::WeakRef<LobbyScene_Controller> self(this);
    games.LoadScores(BoardId(board), kTopRankCount, [self, board](const platform::GameServices::ScoreList& answer) {
        LobbyScene_Controller* lobby = self.Get();
        if (!lobby) return;
        // A failed load has to close the loading panel itself; on success it stays open until
        // CheckTotalRank is done.
        if (!answer.valid) {
            lobby->CloseLoadingPanel();
            lobby->OpenOkPanel("", UI_Ok::State::Normal);
            return;
        }
        PlayerManager& player = PlayerManager::GetInst();
        for (const auto& score : answer.scores)
            player.m_lTopRankList.push_back(ReadScore(score.rank, score.userId, score.value, score.metadata));
        // Stored even when the player has no score, so that the blank row replaces the one from an
        // earlier view.
        PlayerManager::TopRankData mine;
        if (answer.hasOwnScore) {
            mine.m_iRank = answer.ownScore.rank;
            mine.m_strUserId = answer.ownScore.userId;
            mine.m_iValue = static_cast<int>(answer.ownScore.value);
        }
        player.m_pMyRankData = mine;
        lobby->CheckTotalRank(board);
    });
}

// Opens the ranking at once if all rows have a nickname; otherwise it first asks the game service
// for the profiles of the nameless ones.
void LobbyScene_Controller::CheckTotalRank(int board) {
    std::vector<std::string> unnamed;
    for (const auto& row : PlayerManager::GetInst().m_lTopRankList)
        if (row.m_strNickName.empty()) unnamed.push_back(row.m_strUserId);
    // Cleared before either path, so names fetched for an earlier view do not reach this one.
    SocialManager::GetInst().m_lLeaderBoardChannelData.clear();
    if (unnamed.empty()) {
        CloseLoadingPanel();
        OpenTotalRankPanel(board);
        return;
    }
    engine::WeakRef<LobbyScene_Controller> self(this);
    platform::Services::Games().LoadUsers(unnamed, [self, board](const std::vector<platform::GameServices::Profile>& profiles) {
        LobbyScene_Controller* lobby = self.Get();
        if (!lobby) return;
        lobby->CloseLoadingPanel();
        auto& names = SocialManager::GetInst().m_lLeaderBoardChannelData;
        // The names go into this separate list together with their ids, while the rows in
        // m_lTopRankList keep their empty nicknames. They pass through PeerName like those from
        // the metadata.
        for (const auto& profile : profiles) names.push_back({profile.id, PeerName(profile.name)});
        lobby->OpenTotalRankPanel(board);
    });
}

void LobbyScene_Controller::OpenTotalRankPanel(int board) { OpenHubPanel(HubPanel::TotalRank, {.id = board}); }
