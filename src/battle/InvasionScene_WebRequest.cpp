/*
 * Reports the end of an invasion battle to the server and acts on the reply. A success fades back
 * to the lobby scene, while a refusal stays in the battle scene and shows its text in an OK
 * dialog.
 */
#include "battle/InvasionScene_WebRequest.h"

#include <string>

#include "data/Seam.h"
#include "lobby/LobbyDialogs.h"
#include "model/SceneTransManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/AutoFade.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"

void InvasionScene_WebRequest::InvasionEnd(bool isClear, const std::vector<std::int32_t>& paneltySrls) {
    platform::JsonMap body;
    body.Set("isClear", isClear);
    // After a defeat an empty list still goes out as a list; after a victory the key is absent,
    // whatever the caller passed.
    if (!isClear) {
        platform::JsonList srls;
        for (const std::int32_t srl : paneltySrls) srls.Add(srl);
        body.Set("penaltySrls", srls);
    }
    WebServer::Instance()->StartWebRequest("occupation/captureEnd", std::move(body), true, WebServer::Type::Play);
}

void InvasionScene_WebRequest::InvasionEndComplete() { AutoFade::LoadLevel(SceneTransManager::kLobbyScene); }

void InvasionScene_WebRequest::InvasionEndFail(std::int32_t failType) {
    Seam::Call<SceneDialogHost>("InvasionEndFail", [&](SceneDialogHost& dialogs) {
        dialogs.OpenOkPanel(LobbyDialogs::RefusalText("occupation/captureEnd", failType), UI_Ok::State::Normal);
    });
}
