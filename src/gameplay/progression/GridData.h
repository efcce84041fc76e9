#pragma once

#include <string>

#include "engine/Prelude.h"

namespace Services::Data::Grid {

/// One cell of the merge board.
struct GridData final : Asset {
    static void Describe(TypeBuilder<GridData>& type) {
        // A cell is bought by its ID, and a price below nothing would pay the buyer.
        type.Field("ID", &GridData::ID, Engine::NOT_EMPTY)
            .Field("Cost", &GridData::Cost, 0, Engine::NO_LIMIT<int>)
            .Field("UnlockLevel", &GridData::UnlockLevel, 0, Engine::NO_LIMIT<int>);
    }

    std::string ID;
    int Cost = 0;  ///< In DNA.
    int UnlockLevel = 0;
};

}  // namespace Services::Data::Grid
