#pragma once

#include <string>

#include "engine/Prelude.h"

namespace Services::Data::Merge {

/// The egg or the ant in one cell of the merge board.
struct ItemInfo {
    static void Describe(TypeBuilder<ItemInfo>& type) {
        type.Field("ID", &ItemInfo::ID).Field("IsEgg", &ItemInfo::IsEgg).Field("level", &ItemInfo::level);
    }

    std::string ID;  ///< The cell's.
    bool IsEgg = false;
    int level = 0;  ///< 0 for an egg.
};

}  // namespace Services::Data::Merge
