/*
 * Registers an image's fields on top of its graphic's; the fill amount goes through its setter,
 * which clamps it.
 */
#include "engine/canvas/Image.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("borderScale", &Image::_borderScale);
}

}  // namespace Engine
