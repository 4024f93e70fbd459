#pragma once
// The buttons of the citizen rows: the room panel's work-slot rows (leave the slot, collect or
// speed up a workshop item, choose a recipe, speed up a rest-room cure, the gold breakdown) and
// the citizen list's rows (RP cure for gold, banish, move a waiting citizen in). Each selects the
// row's citizen in the lobby driver (the banish of a citizen at home only once its checks pass),
// checks what the client can, and opens a confirmation or sends through the lobby's catalogue;
// none changes a currency or a citizen itself. Without a citizen nothing happens.
#include <memory>

#include "model/CharacterManager.h"

class LobbyScene_Controller;

class CitizenRowActions {
public:
    using Citizen = std::shared_ptr<CharacterManager::CharacterOwn>;

    // Out of the slot ("shelterFloor/exit", not sped up); a workshop worker goes through
    // SlotProductCancel.
    static void SlotCancel(LobbyScene_Controller& lobby, const Citizen& worker, bool isProductRoom);
    // While production runs the confirmation "PRODUCT_ITEM_CANCEL" first; otherwise at once.
    static void SlotProductCancel(LobbyScene_Controller& lobby, const Citizen& worker);
    // The ready item collected ("shelterFloor/procFactoryCreateItem", isAccel false), or the
    // inventory-full dialog.
    static void ProductComplete(LobbyScene_Controller& lobby, const Citizen& worker);
    // The inventory-full dialog, "LACK_RUBY", or the confirmation "PRODUCT_ITEM_ACCEL" (price,
    // item name).
    static void RubyProduct(LobbyScene_Controller& lobby, const Citizen& worker);
    // The room panel closes and the recipe list opens for production.
    static void SelectItemRecipe(LobbyScene_Controller& lobby, const Citizen& worker);
    // "LACK_RUBY", or the confirmation "CITIZEN_HP_ACCEL_CURE" (price, name).
    static void RubyHpCure(LobbyScene_Controller& lobby, const Citizen& worker);
    static void OpenGoldProductInfo(LobbyScene_Controller& lobby, const Citizen& worker);

    // At full RP nothing; short of gold the shop offer; else the confirmation "RP_COIN_CURE".
    static void RpCureBtn(LobbyScene_Controller& lobby, const Citizen& citizen);
    // Refused with "CITIZEN_MINIMUM" (at most one citizen at home), then "LOCK_CHARACTER";
    // else the banish dialog (CitizenKick, from a list).
    static void RemoveCharacter(LobbyScene_Controller& lobby, const Citizen& citizen);
    // The banish dialog (WaitCitizenKick, from a list), never refused.
    static void RemoveWaitCharacter(LobbyScene_Controller& lobby, const Citizen& citizen);
    // While the tutorial runs only its next step; with room in the shelter
    // "character/convertInside", else the population dialog.
    static void InComeRoom(LobbyScene_Controller& lobby, const Citizen& citizen);
};
