#pragma once

#include "engine/Prelude.h"

namespace Samples {

/// Steps through the listed scenes, from the last back to the first.
class SceneSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<SceneSwitcher>& type);

    /// Meant for a button: loads the scene after the active one in place of all that are open.
    void LoadNextScene();
};

}  // namespace Samples
