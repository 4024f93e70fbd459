/*
 * Offers a buff pack through a dialog when the explorer touches the box. The pack is drawn once,
 * in Init, and a touch changes no field of the box, so a box left unclosed offers the same pack at
 * the next touch.
 */
#include "explore/AdBoxObj.h"

#include <string>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/BoxObj.h"
#include "explore/Character.h"
#include "explore/PlayScene_Controller.h"

void AdBoxObj::Init(const MapManager::InGameAdBoxData& row) {
    // Just the address is kept, so the row must outlive the box.
    m_pAdBoxData = &row;
    m_iBuffPackId = SubUtill::GetTwoArrayRandomValue(row.m_aAddBuffPackSetRate);
}

void AdBoxObj::OnTriggerEnter2D(engine::Collider2D& other) {
    Character* explorer = Character::OfTarget(other);
    if (!explorer) return;
    engine::Time::SetTimeScale(0);
    explorer->SetNowAdBox(Owner());
    explorer->SetNowSpeed(0);
    PlayScene_Controller* run = explorer->m_pPlayScene ? explorer->m_pPlayScene : PlayScene_Controller::Instance;
    if (!run) return;
    const LanguageManager& texts = LanguageManager::GetInst();
    run->OpenOkCancelPanel(texts.GetText(kOfferText, texts.GetText("BUFF_PACK_" + std::to_string(m_iBuffPackId))),
                           UI_OkCancel::State::AdBox, true, nullptr);
}

void AdBoxObj::CloseBox() {
    // The trigger goes off before the fade, so a fading box makes no second offer.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    BoxObj::DisableSolidChild(Owner());
    BoxObj::FadeOutAfter(Owner(), Owner()->GetComponentInChildren<engine::Skeleton>(true), 0);
}
