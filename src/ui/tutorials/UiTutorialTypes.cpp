/*
 * Registers the UI tutorials' types with the engine in a single call. A type left out of the list
 * is not registered here, even if its header is included.
 */
#include "ui/tutorials/UiTutorialTypes.h"

#include "ui/tutorials/MergeTutorialArrow.h"
#include "ui/tutorials/MergeUiTutorial.h"
#include "ui/tutorials/SwarmLevelUITutorial.h"
#include "ui/tutorials/UiTutorialController.h"
#include "ui/tutorials/UiTutorialData.h"
#include "ui/tutorials/UpgradeStatTutorial.h"

namespace Managements::Gameplay::Tutorial {

void RegisterUiTutorialTypes() {
    Engine::RegisterTypes<UiTutorialData, UiTutorialController, UiTutorialArrow, UpgradeStatTutorial,
                          SwarmLevelUITutorial, MergeUiTutorial, MergeTutorialArrow>();
}

}  // namespace Managements::Gameplay::Tutorial
