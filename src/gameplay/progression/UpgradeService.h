/*
 * Answers whether an item is activated and how far it is upgraded, and passes changes straight to
 * one data model that holds all the state. Activations come from the subscribed event or a direct
 * call, while upgrades have no subscription here.
 */
#pragma once

#include "frame/Prelude.h"
#include "gameplay/progression/IUpgradeService.h"
#include "gameplay/progression/LoadModel.h"
#include "gameplay/progression/models/UpgradeDataModel.h"

namespace Services::Core {

class UpgradeService final : public Object, public Abstraction::IUpgradeService {
public:
    static void Describe(TypeBuilder<UpgradeService>& type) { type.Constructor<IStorage*, IEvent*>(); }

    UpgradeService(IStorage* storage, IEvent* event) {
        if (storage != nullptr) LoadModel(*storage, Data::UpgradeDataModel::FILE_NAME, *this, _dataModel);
        // Follows the load, because the handler writes to _dataModel, which the load is given to
        // fill.
        ListenToEvent(event, EEventType::OnItemActivated, Bind(this, &UpgradeService::OnItemActivated));
    }

    bool IsItemActivated(const std::string& itemId) const override { return _dataModel->IsItemActivated(itemId); }
    void OnItemActivated(const std::string& itemId) override { _dataModel->AddActivatedId(itemId); }
    void OnItemUpgraded(const std::string& id) override { _dataModel->OnItemUpgraded(id); }
    int GetItemUpgradeLevel(const std::string& id) const override { return _dataModel->GetItemUpgradeLevel(id); }

private:
    Ref<Data::UpgradeDataModel> _dataModel;
};

}  // namespace Services::Core
