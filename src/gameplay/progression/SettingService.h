/*
 * Loads the saved switches for music, sound effects and vibration on construction and passes each
 * read and write on to their model, without a copy of its own.
 */
#pragma once

#include "frame/contracts/ISettingService.h"
#include "gameplay/progression/LoadModel.h"
#include "gameplay/progression/models/SettingDataModel.h"

namespace Services::Core {

class SettingService final : public Object, public Abstraction::ISettingService {
public:
    static void Describe(TypeBuilder<SettingService>& type) { type.Constructor<IStorage&>(); }

    explicit SettingService(IStorage& storage) {
        // Has to fill _dataModel before the object is used, since the getters and setters
        // dereference it without a check.
        LoadModel(storage, Data::SettingDataModel::MODEL_NAME, *this, _dataModel);
    }

    bool IsMusicOn() const override { return _dataModel->MusicIsOn(); }
    bool IsSfxOn() const override { return _dataModel->SoundEffectIsOn(); }
    bool IsVibrateOn() const override { return _dataModel->VibrateIsOn(); }
    void SetMusicValue(bool value) override { _dataModel->SetMusicIsOn(value); }
    void SetSfxValue(bool value) override { _dataModel->SetSoundEffectIsOn(value); }
    void SetVibrateValue(bool value) override { _dataModel->SetVibrateIsOn(value); }

private:
    Ref<Data::SettingDataModel> _dataModel;
};

}  // namespace Services::Core
