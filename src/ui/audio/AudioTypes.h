#pragma once

namespace Managements::Audio {

void RegisterAudioTypes();

}  // namespace Managements::Audio
