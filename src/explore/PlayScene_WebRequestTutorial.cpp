// The run's tutorial request and its answer.
#include "explore/PlayScene_WebRequest.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

void PlayScene_WebRequest::ClearTutorial() {
    platform::JsonMap body;
    body.Set("tutorialProcType", 1);
    WebServer::Instance()->StartWebRequest("user/updateTutorialProcType", body, true, WebServer::Type::Play);
}
