#include "devtools/samples/FrameRateSetter.h"

#include "engine/core/Application.h"

namespace Samples {

void FrameRateSetter::Describe(TypeBuilder<FrameRateSetter>& type) {
    type.Field("targetFrameRate", &FrameRateSetter::_targetFrameRate);
}

void FrameRateSetter::Awake() {
    Engine::Application& application = Engine::Application::Current();
    application.VSyncCount = 0;
    application.TargetFrameRate = _targetFrameRate;
}

}  // namespace Samples
