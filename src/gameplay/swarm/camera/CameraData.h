#pragma once

#include "engine/Prelude.h"

namespace Services::Data::Camera {

/// Heights above the leader.
struct CameraZoomData {
    float DefaultZoom = 0;
    float AttackZoom = 0;
};

/// How the camera backs away as the swarm's rank grows.
class CameraData final : public Asset {
public:
    static void Describe(TypeBuilder<CameraData>& type) {
        type.Field("DefaultZoom", &CameraData::DefaultZoom)
            .Field("AttackZoom", &CameraData::AttackZoom)
            .Field("DefaultZoomMulti", &CameraData::DefaultZoomMulti)
            .Field("AttackZoomMulti", &CameraData::AttackZoomMulti);
    }

    CameraZoomData GetCameraDataBuyLevel(int swarmLevel) const {
        const auto level = static_cast<float>(swarmLevel);
        return {DefaultZoom * (1 + DefaultZoomMulti * level), AttackZoom * (1 + AttackZoomMulti * level)};
    }

    float DefaultZoom = 0;
    float AttackZoom = 0;
    float DefaultZoomMulti = 0;  ///< The share of the zoom that each rank adds.
    float AttackZoomMulti = 0;
};

}  // namespace Services::Data::Camera
