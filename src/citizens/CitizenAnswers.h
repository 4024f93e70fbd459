#pragma once
// What the lobby's citizen panels do with the answers of the citizen requests ("character/..."),
// registered by CitizensModule. "character/remove" calls one of its six handlers by the body's "type"
// (1 to 6 in list order). Nothing is called while no component on "SceneController" implements it
// (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_CITIZEN_ANSWERS(X) \
    X("character/convertInside", Body, "", CitizenConvertInsideComplete, Fail, CitizenConvertInsideFail) \
    X("character/cureAllRp", Body, "", AllCitizenRpCureComplete, Fail, AllCitizenRpCureFail) \
    X("character/cureRp", Body, "", RpCureComplete, Fail, RpCureFail) \
    X("character/desireReset", Done, "", DesireClearComplete, Fail, DesireClearFail) \
    X("character/desireSets", None, "", _, NoFail, _) \
    X("character/equipItem", Done, "", EquipItemComplete, Fail, EquipItemFail) \
    X("character/lvUpByGold", Body, "", GoldLevelUpComplete, Fail, GoldLevelUpFail) \
    X("character/remove", None, "", _, Fail, RemoveCharacterFail) \
    X("", Body, "", RemoveInsideCitizenListComplete, NoFail, _) \
    X("", Body, "", RemoveWaitCitizenListComplete, NoFail, _) \
    X("", Body, "", RemoveWaitMutationListComplete, NoFail, _) \
    X("", Done, "", RemoveRescueMutationComplete, NoFail, _) \
    X("", Body, "", RemoveInsideCitizenInfoComplete, NoFail, _) \
    X("", Done, "", RemoveChangeCitizenInfoComplete, NoFail, _) \
    X("character/skinChange", Done, "", ChangeCharacterCustomizeSuccess, Fail, ChangeCharacterCustomizeFail) \
    X("character/updateName", Done, "", ChangeCharacterNameComplete, Fail, ChangeCharacterNameFail)
// clang-format on

DH_ANSWER_INTERFACE(CitizenAnswers, DH_CITIZEN_ANSWERS)
