#pragma once

#include "engine/Prelude.h"

namespace Managements::Core {

/// Follows, once the start has loaded the content and before any service reads it, what each file refers to in
/// another: a mission's enemy, resource and target, and the spawner or the loot in the level that brings them into
/// play; the areas of the level and the player levels that open them; the rows that the rank and level tables must
/// have, the currency of each price and the leader's speed; and the screens that the game opens by name, each of its
/// key's kind. Those that must be unique, such as an enemy's ID or an area's kind, are.
/// What one file alone can get wrong is bounded where its fields are described; what only two files together can is
/// checked here, and nowhere else.
class ContentCheck final : public Object {
public:
    static void Describe(TypeBuilder<ContentCheck>& type);

    /// Throws the `ContentError` of the first mistake, which names its file and field.
    void Initialization();

    /// Before anything is built: the first scene that "scenes.json" lists is there, and has the start-up that starts
    /// the game. Throws the `ContentError` that names the list's entry.
    static void CheckFirstScene();
};

}  // namespace Managements::Core
