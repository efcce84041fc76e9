/*
 * Holds named deadlines and a few packed dates in a form that can be written as JSON. The
 * deadlines sit in a vector of slots, of which the first _counter are in use; AddItem fills them
 * from the front and adds slots when they run out. Initialization resets all of this state.
 */
#include "services/time/TimeDataModel.h"

#include <algorithm>

#include "engine/assets/JsonMapper.h"

namespace Korvane::TimeDomain::Data {

namespace {

constexpr int FIRST_SLOTS = 20;
constexpr int ADDED_SLOTS = 10;

}  // namespace

void TimeDataItem::Describe(TypeBuilder<TimeDataItem>& type) {
    type.Field("_id", &TimeDataItem::_id).Field("_data", &TimeDataItem::StoredData, &TimeDataItem::SetStoredData);
}

void TimeDataModel::Describe(TypeBuilder<TimeDataModel>& type) {
    type.Field("_timeItems", &TimeDataModel::_timeItems)
        .Field("_counter", &TimeDataModel::_counter)
        .Field("_minDate", &TimeDataModel::_minDate)
        .Field("_idleCoinTime", &TimeDataModel::_idleCoinTime)
        .Field("_fIdleCoinDate", &TimeDataModel::_fIdleCoinDate);
}

void TimeDataModel::Initialization() {
    _timeItems = std::vector<TimeDataItem>(FIRST_SLOTS);
    _counter = 0;
    SetMinDate(DateTime::MaxValue());
    SetFestivalIdleDate(DateTime::MaxValue());
    SetIdleCoinTime(DateTime());
}

std::string TimeDataModel::GetDataString() const { return Engine::JsonMapper::ToJson(*this); }

void TimeDataModel::AddItem(const std::string& key, std::shared_ptr<DefaultTimeData> data) {
    // Checked first, so that a failure leaves the model unchanged.
    if (!data) throw Engine::NullReferenceError(fmt::format("The deadline \"{}\" has no date", key));
    _counter = std::clamp(_counter, 0, DataCount());  // It comes from a file.
    // With 20 slots in use, the vector grows to 30. This has to come before the iterators below
    // are taken, as a resize can invalidate them.
    if (_counter == DataCount()) _timeItems.resize(_counter + ADDED_SLOTS);

    const auto firstFree = _timeItems.begin() + _counter;
    // The search covers only the slots in use. A known key gets its data replaced and _counter
    // stays; a new one takes the first free slot.
    const auto slot = std::ranges::find(_timeItems.begin(), firstFree, key, &TimeDataItem::Id);
    if (slot == firstFree) ++_counter;
    *slot = {key, std::move(data)};
    SetAsChanged();
}

void TimeDataModel::SetIdleCoinTime(DateTime date) {
    _idleCoinTime = date.Packed();
    SetAsChanged();
}

}  // namespace Korvane::TimeDomain::Data
