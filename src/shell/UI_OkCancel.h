#pragma once
// The two-button dialog of the dialog host (its child "OkCancelBack"): the text in "Label", a
// warning sign "Caution", the buttons "OkBtn" (its label "OkBtn/Label" reads "OK") and
// "CancelBtn". Its state decides what OK, Cancel and the back key do once the dialog has closed:
// the actions registered for the state with DialogActions by the module that owns it (the back key
// acts as Cancel unless the state says otherwise). The opener may attach a small JSON object that
// the actions read; it goes when the dialog closes, so only the action of that press sees it (the
// data can hold what the player typed, a password among it).
//
// Opening it while it is open replaces text, state and data, and the first confirmation is lost,
// with one exception: while the retry dialog of a held server request (ReWebRequest) waits for its
// answer, a confirmation opened meanwhile waits behind it and opens once OK or Cancel of the retry
// has run (the last one asked for, as an open dialog would have shown it). So a held request always
// ends in one of the two. A retry dialog that goes with its scene unanswered tells the server
// client, which opens it again in the next scene.
#include <memory>
#include <optional>
#include <string>

#include "data/json/JsonObjectCollection.h"
#include "engine/core/Component.h"
#include "shell/DialogActions.h"

class UI_OkCancel : public engine::Cloneable<UI_OkCancel> {
public:
    enum class State {
        Revival = 0,
        CureMutationKick = 1,
        Exit = 2,
        ProductCancel = 3,
        MissionChange = 4,
        MissionChangeFree = 5,
        GateRepair = 6,
        EquipItem = 7,
        ClearItem = 8,
        RpCureInfo = 9,
        RpCureList = 10,
        AllRpCureOccupationPanel = 11,
        AllRpCureOccupationCitizenListPanel = 12,
        GuestLoginWarning = 13,
        GoMarket = 14,
        Dead = 15,
        DesireClear = 16,
        Enjoy = 17,
        Feedback = 18,
        Review = 19,
        DropOut = 20,
        MarketProductConfirm = 21,
        GoogleMapping = 22,
        GoogleMappingQuestion = 23,
        CitizenHpAccelCure = 24,
        MutationPollutionLevelAccelCure = 25,
        AccelProductItem = 26,
        StartTutorial = 27,
        DecomposeItem = 28,
        ReWebRequest = 29,  // OK: WebServer::ReWebRequest; Cancel: WebServer::DropHeldRequest first
        InventoryUp = 30,
        LevelUpClose = 31,
        CitizenAllRemoveOk = 32,
        MutationAllRemoveOk = 33,
        ReStart = 34,
        MappingLogin = 35,
        PrepareBuffAd = 36,
        AdBox = 37,
        AutoExploreGiveup = 38,
        GoogleLoginError = 39,
        RareSell = 40,
        RareFuel = 41,
        Customize_Cube = 42,
        Customize_AD = 43,
        RecipeGoInven = 44,
        WorkShopGoInven = 45,
        GateCharacterInput = 46,
        MonsterDefenceGiveUp = 47,
    };
    using Data = std::shared_ptr<TovikJson::JsonObjectCollection>;

    // What OK of GuestLoginWarning asks of the login scene; LoginScene_Controller on
    // "SceneController" implements it.
    class LoginHost {
    public:
        virtual ~LoginHost() = default;
        // Hides the login-type selection panel (m_pSelectLoginTypePanel).
        virtual void HideSelectLoginTypePanel() = 0;
        virtual void GuestLogin() = 0;
    };

    // Shows the dialog; the caution flag shows the warning sign and moves the text below it.
    void Show(const std::string& text, State state, bool isCaution, Data data);
    // Close, then act by the state.
    void OkBtn();
    void CancelBtn();
    void BackKey();

    // The retry dialog's actions: OK resends the held request; Cancel drops it, then shows
    // "INAPP_PRODUCT_BUY_FAIL" (restart) when it was a store purchase, else quits.
    static void RetryOk();
    static void RetryCancel(const Data& data);
    // Hides the dialog and the host's backdrop and lets go of the data; the state stays until the
    // next Show.
    void ClosePanel();

    // The retry dialog is open and not yet answered.
    bool IsAwaitingRetryAnswer() const;
    // A confirmation waits behind the retry dialog.
    bool HasWaitingConfirmation() const { return m_oWaiting.has_value(); }

    State m_pState = State::Revival;
    Data m_pJsonData;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Waiting {
        std::string text;
        State state;
        bool isCaution;
        Data data;
    };
    void ShowNow(const std::string& text, State state, bool isCaution, Data data);
    void Press(DialogActions::Button button);
    // Opens the confirmation that waited for the retry's answer.
    void OpenWaiting();

    std::optional<Waiting> m_oWaiting;
};
