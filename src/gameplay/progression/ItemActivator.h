#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Managements::Gameplay {

/// Hides its control until a tutorial or a mission has activated its id, in this run or an earlier one.
class ItemActivator final : public Component {
public:
    static void Describe(TypeBuilder<ItemActivator>& type) { type.Field("_id", &ItemActivator::_id); }

private:
    void Start() override;
    void OnItemActivated(const std::string& id);

    std::string _id;
    IEvent* _event = nullptr;
};

}  // namespace Managements::Gameplay
