/*
 * Puts a sprite and a level text on one of the two pooled copies that play a merge.
 */
#include "ui/screens/merge/MergeFakeItem.h"

namespace UI::Screen::Merge {

void MergeFakeItem::Describe(TypeBuilder<MergeFakeItem>& type) {
    type.Field("_image", &MergeFakeItem::_image).Field("_label", &MergeFakeItem::_label);
}

void MergeFakeItem::SetData(Ref<Engine::Sprite> sprite, std::string_view label) {
    _image->SetSprite(sprite);
    _label->SetText(label);
}

}  // namespace UI::Screen::Merge
