#pragma once

#include "engine/Prelude.h"

namespace Samples {

/// Sets the application's frame rate as it wakes, with the display's refresh no longer pacing the frames.
class FrameRateSetter final : public Component {
public:
    static void Describe(TypeBuilder<FrameRateSetter>& type);

private:
    void Awake() override;

    int _targetFrameRate = 60;  ///< Frames a second.
};

}  // namespace Samples
