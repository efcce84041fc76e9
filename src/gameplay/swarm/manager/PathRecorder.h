#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace Managements::Gameplay::Swarm::AntManager {

struct RecordData {
    Vec3 position;
    Quat rotation;
};

/// The leader's recent trail, along which the formation is laid out.
class PathRecorder final : public Component {
public:
    static void Describe(TypeBuilder<PathRecorder>& type);

    /// Starts a new trail.
    void Setup(const Vec3& position, const Quat& rotation);
    /// Keeps the pose if it is far enough from the newest.
    void Record(const Vec3& position, const Quat& rotation);

    float RecordDistance() const { return _pathRecordDistance; }
    int Count() const { return static_cast<int>(_records.size()); }
    /// 0 is the oldest.
    const RecordData& Get(int index) const { return _records.at(index); }

private:
    float _pathRecordDistance = 0.2f;
    int _maxPathRecords = 200;
    std::vector<RecordData> _records;
};

}  // namespace Managements::Gameplay::Swarm::AntManager
