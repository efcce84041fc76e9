/*
 * Keeps three on/off switches, for sound effects, music and vibration, which all start on. The
 * public setters go through Set, so a switch is not altered without the model being marked as
 * changed.
 */
#pragma once

#include "storage/StorageModel.h"

namespace Services::Data {

/// The saved switches.
class SettingDataModel final : public Korvane::StorageDomain::Data::StorageModel<SettingDataModel> {
public:
    static constexpr std::string_view MODEL_NAME = "SetDmo.bin";

    static void Describe(TypeBuilder<SettingDataModel>& type) {
        type.Field("_soundEffectIsOn", &SettingDataModel::_soundEffectIsOn)
            .Field("_musicIsOn", &SettingDataModel::_musicIsOn)
            .Field("_vibrateIsOn", &SettingDataModel::_vibrateIsOn);
    }

    SettingDataModel() : StorageModel(MODEL_NAME) {}

    void Initialization() override {
        _soundEffectIsOn = _musicIsOn = _vibrateIsOn = true;
        SetAsChanged();
    }
    // The switches survive a clearing of the data; Initialization is what turns them all back on.
    void ClearData() override {}

    bool SoundEffectIsOn() const { return _soundEffectIsOn; }
    bool MusicIsOn() const { return _musicIsOn; }
    bool VibrateIsOn() const { return _vibrateIsOn; }
    void SetSoundEffectIsOn(bool isOn) { Set(_soundEffectIsOn, isOn); }
    void SetMusicIsOn(bool isOn) { Set(_musicIsOn, isOn); }
    void SetVibrateIsOn(bool isOn) { Set(_vibrateIsOn, isOn); }

private:
    // Takes a reference to one of the three fields. The model is marked even if the value stays
    // the same.
    void Set(bool& setting, bool isOn) {
        setting = isOn;
        SetAsChanged();
    }

    bool _soundEffectIsOn = true;
    bool _musicIsOn = true;
    bool _vibrateIsOn = true;
};

}  // namespace Services::Data
