// CitizensModule::RegisterAnswers: the parsers of the citizen paths and their handlers
// (CitizenAnswers).
#include "citizens/CitizenAnswers.h"
#include "citizens/CitizensModule.h"
#include "data/json/JsonRead.h"
#include "model/CharacterManager.h"
#include "shell/AnswerRoutes.h"


namespace {

using Request = AnswerRoutes::Request;

// Names the part of the request that three of the parsers below take besides m_dData; the
// reference is passed on within the call and not kept.
const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }
CharacterManager& Characters() { return CharacterManager::GetInst(); }

}  // namespace

// Two kinds of registration meet here. SetParser ties a route to the CharacterManager call that
// takes in its data, while the success handlers drive the panels. The lambdas capture nothing and
// fetch the manager when they run, so registering touches no character data.
void CitizensModule::RegisterAnswers() {
    AnswerRoutes::SetParser("character/convertInside",
                            [](Request& r) { Characters().ParseConvertInside(r.m_dData); });
    // The request parameter stays unnamed because this parser takes no argument, unlike the cureRp
    // one next to it.
    AnswerRoutes::SetParser("character/cureAllRp", [](Request&) { Characters().ParseAllCureRpData(); });
    AnswerRoutes::SetParser("character/cureRp", [](Request& r) { Characters().ParseCureRpData(r.m_dData); });
    AnswerRoutes::SetParser("character/desireReset",
                            [](Request& r) { Characters().ParseDesireReset(r.m_dData); });
    AnswerRoutes::SetParser("character/desireSets", [](Request&) { Characters().ParseCharacterDesire(); });
    AnswerRoutes::SetParser("character/equipItem",
                            [](Request& r) { Characters().ParseEquipItem(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("character/lvUpByGold",
                            [](Request& r) { Characters().ParseGoldLevelUpData(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("character/remove",
                            [](Request& r) { Characters().ParseRemoveCharacterData(r.m_dData); });
    AnswerRoutes::SetParser("character/skinChange",
                            [](Request& r) { Characters().ParseCustomizeCharacter(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("character/updateName",
                            [](Request& r) { Characters().ParseChangeName(r.m_dData); });

    using Group = CitizenAnswers;
    // The list macro receives the row macro as its argument, so these routes are set by its rows.
    // The remove route is written out by hand below because one route there ends in one of six
    // panel calls.
    DH_CITIZEN_ANSWERS(DH_ANSWER_ROUTE)
    AnswerRoutes::AddSuccess("character/remove", AnswerRoutes::OnScene<Group>([](Group& panels, Request& r) {
                                 const platform::JsonMap& body = r.m_dData;
                                 // The body's "type" tells which list or sheet the removal belongs
                                 // to: 3 updates the waiting mutation list, for example. When no
                                 // number can be read, 0 is used, which matches no case, so no
                                 // panel is touched.
                                 switch (TovikJson::JsonRead::Int(body, "type").value_or(0)) {
                                     case 1: panels.RemoveInsideCitizenListComplete(body); break;
                                     case 2: panels.RemoveWaitCitizenListComplete(body); break;
                                     case 3: panels.RemoveWaitMutationListComplete(body); break;
                                     // Types 4 and 6 call their panel without the body; the other
                                     // four hand it over.
                                     case 4: panels.RemoveRescueMutationComplete(); break;
                                     case 5: panels.RemoveInsideCitizenInfoComplete(body); break;
                                     case 6: panels.RemoveChangeCitizenInfoComplete(); break;
                                     default: break;
                                 }
                             }));
}
