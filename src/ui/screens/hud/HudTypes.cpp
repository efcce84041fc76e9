/*
 * Registers with the engine, in one call, the components of the main menu, the HUD and the merge,
 * upgrade, settings and rank-up screens.
 */
#include "ui/screens/hud/HudTypes.h"

#include "ui/screens/hud/BloodEffect.h"
#include "ui/screens/hud/HUD.h"
#include "ui/screens/hud/HUDItem.h"
#include "ui/screens/hud/MainMenuScreen.h"
#include "ui/screens/hud/MissionUI.h"
#include "ui/screens/hud/MoveHint.h"
#include "ui/screens/hud/ProfileProgressUI.h"
#include "ui/screens/hud/UIFXManager.h"
#include "ui/screens/merge/MergeScreen.h"
#include "ui/screens/rankup/RankUpScreen.h"
#include "ui/screens/settings/SettingScreen.h"
#include "ui/screens/upgrade/SwarmUpgradeScreen.h"

namespace UI {

void RegisterHudTypes() {
    using namespace Screen::HUD;
    using namespace Screen::Upgrade;
    using namespace Screen::Merge;
    // The directives above stay inside the function, so the names of the three namespaces don't
    // spill into UI. Classes outside those namespaces are written with their qualifier, and a new
    // component of these screens goes into this list.
    Engine::RegisterTypes<MainMenuScreen, HUD, HUDItem, CurrencyCheat, ProfileProgressUI, ProgressLevelUpAnimation,
                          MissionUI, MoveHint, BloodEffect, UIFXManager, MoverItemUI, DnaMoverItemUI,
                          SwarmUpgradeScreen, SwarmUpgradeItem, UpgradeButtonController, MergeScreen, GridController,
                          GridItem, GridBuy, BuySection, SwarmItem, Draggable, MergeFakeItem, MergeReminder,
                          Screen::SettingScreen, Tools::CustomToggle, Screen::RankUpScreen>();
}

}  // namespace UI
