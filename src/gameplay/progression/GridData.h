#pragma once

#include <string>

#include "engine/Prelude.h"

namespace Services::Data::Grid {

/// One cell of the merge board.
struct GridData final : Asset {
    static void Describe(TypeBuilder<GridData>& type) {
        type.Field("ID", &GridData::ID).Field("Cost", &GridData::Cost).Field("UnlockLevel", &GridData::UnlockLevel);
    }

    std::string ID;
    int Cost = 0;  ///< In DNA.
    int UnlockLevel = 0;
};

}  // namespace Services::Data::Grid
