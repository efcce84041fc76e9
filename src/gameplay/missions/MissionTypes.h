#pragma once

namespace Services::Data::Mission {

/// Lets content name the kinds of mission and their world tutorials.
void RegisterMissionTypes();

}  // namespace Services::Data::Mission
