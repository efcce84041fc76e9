/*
 * Stores the leader's poses by distance walked, not by time, so a leader that stands still adds
 * nothing and the trail keeps its shape.
 */
#include "gameplay/swarm/manager/PathRecorder.h"

namespace Managements::Gameplay::Swarm::AntManager {

void PathRecorder::Describe(TypeBuilder<PathRecorder>& type) {
    type.Field("_pathRecordDistance", &PathRecorder::_pathRecordDistance)
        .Field("_maxPathRecords", &PathRecorder::_maxPathRecords);
}

void PathRecorder::Setup(const Vec3& position, const Quat& rotation) {
    // One extra, because `Record` appends before it drops the oldest.
    _records.reserve(_maxPathRecords + 1);
    _records.assign(1, {position, rotation});
}

void PathRecorder::Record(const Vec3& position, const Quat& rotation) {
    if (_records.empty()) return Setup(position, rotation);
    // Squared on both sides, which saves a square root.
    if (Math::SqrLength(position - _records.back().position) < _pathRecordDistance * _pathRecordDistance) return;

    _records.push_back({position, rotation});
    if (Count() > _maxPathRecords) _records.erase(_records.begin());
}

}  // namespace Managements::Gameplay::Swarm::AntManager
