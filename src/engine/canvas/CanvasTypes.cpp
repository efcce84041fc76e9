/*
 * Hands the canvas components to `RegisterTypes` in a single call; a component type that should be
 * registered along with them has to join this list.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Fitters.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace Engine {

void RegisterCanvasTypes() {
    RegisterTypes<Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, Image, Label, HitArea, Button, RowLayout,
                  ColumnLayout, GridLayout, AspectRatioFitter, ContentFitter, ScreenSizeFitter, SafeArea>();
}

}  // namespace Engine
