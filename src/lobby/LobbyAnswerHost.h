#pragma once
// What the lobby's answer parsers ask of the lobby's driver (LobbyScene_Controller, on
// "SceneController"); nothing is done while it is absent.
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonMap.h"

class LobbyAnswerHost {
public:
    virtual ~LobbyAnswerHost() = default;
    // "shelterFloor/procExpUpAll": the level-up display of the answer's "characters", then the
    // player's total attack and defence reported.
    virtual void ParseUpdateExpAll(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request) = 0;
    // CollectionEventPanel::Refersh of the driver's collectionEventPanel.
    virtual void RefershCollectionEventPanel() = 0;
};
