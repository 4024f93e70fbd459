#pragma once
// The banish confirmation of the dialog host (its child "BanishOkCancelBack"): two texts in
// "Label1" and "Label2" and the buttons "OkBtn" and "CancelBtn". It keeps the state and data for
// its buttons, which run the actions the citizen panels register for the state (DialogActions);
// the data goes when the dialog closes, so only the action of that press sees it.
#include <memory>
#include <string>

#include "data/json/JsonObjectCollection.h"
#include "engine/core/Component.h"
#include "shell/DialogActions.h"

class UI_BanishOkCancel : public engine::Cloneable<UI_BanishOkCancel> {
public:
    enum class State {
        CitizenKick = 0,
        WaitCitizenKick = 1,
        WaitMutationKick = 2,
        CitizenAllRemove = 3,
        MutationAllRemove = 4,
    };
    using Data = std::shared_ptr<TovikJson::JsonObjectCollection>;

    void Show(const std::string& text1, const std::string& text2, State state, Data data);
    void OkBtn();
    void CancelBtn();
    // Hides the dialog and the host's backdrop and lets go of the data.
    void ClosePanel();

    State m_eState = State::CitizenKick;
    Data m_pJsonData;

protected:
    void Awake() override;

private:
    void Press(DialogActions::Button button);
};
