#pragma once

#include <vector>

#include "services/time/ITime.h"
#include "storage/StorageModel.h"

namespace Korvane::TimeDomain::Data {

class DefaultTimeData final : public Abstraction::ITimeData {
public:
    static void Describe(TypeBuilder<DefaultTimeData>& type) { type.Field("_end", &DefaultTimeData::_end); }

    DefaultTimeData() = default;
    explicit DefaultTimeData(DateTime endDate) : _end(endDate.Packed()) {}
    DefaultTimeData(DateTime /*startDate*/, DateTime endDate) : DefaultTimeData(endDate) {}

    DateTime EndDate() const override { return DateTime::FromPacked(_end); }
    void SetEndDate(DateTime endDate) override { _end = endDate.Packed(); }

private:
    std::int64_t _end = 0;
};

/// One slot of the model. It shares its data with the time system, so that a deadline moves in both at once.
class TimeDataItem {
public:
    static void Describe(TypeBuilder<TimeDataItem>& type);

    TimeDataItem() = default;
    TimeDataItem(std::string id, std::shared_ptr<DefaultTimeData> data) : _id(std::move(id)), _data(std::move(data)) {}

    /// Empty for a slot that is not in use.
    const std::string& Id() const { return _id; }
    const std::shared_ptr<DefaultTimeData>& Data() const { return _data; }
    DateTime EndDate() const { return _data->EndDate(); }

private:
    DefaultTimeData StoredData() const { return *_data; }
    void SetStoredData(const DefaultTimeData& data) { *_data = data; }

    std::string _id;
    std::shared_ptr<DefaultTimeData> _data = std::make_shared<DefaultTimeData>();
};

/// The deadlines and the dates of the idle rewards, between runs.
class TimeDataModel final : public StorageDomain::Data::StorageModel<TimeDataModel> {
public:
    static constexpr std::string_view FILE_NAME = "TDoM.bin";

    static void Describe(TypeBuilder<TimeDataModel>& type);

    TimeDataModel() : StorageModel(FILE_NAME) {}

    void Initialization() override;
    void ClearData() override {}
    std::string GetDataString() const;
    void SetAsChange() { SetAsChanged(); }

    /// All slots, used or not.
    int DataCount() const { return static_cast<int>(_timeItems.size()); }
    const TimeDataItem& Item(int index) const { return _timeItems.at(index); }
    /// Replaces the slot of that key, or takes the next.
    void AddItem(const std::string& key, std::shared_ptr<DefaultTimeData> data);

    DateTime MinDate() const { return DateTime::FromPacked(_minDate); }
    DateTime FestivalIdleDate() const { return DateTime::FromPacked(_fIdleCoinDate); }
    DateTime IdleCoinTime() const { return DateTime::FromPacked(_idleCoinTime); }

    /// These two do not count as a change.
    void SetMinDate(DateTime date) { _minDate = date.Packed(); }
    void SetFestivalIdleDate(DateTime date) { _fIdleCoinDate = date.Packed(); }
    void SetIdleCoinTime(DateTime date);

private:
    std::vector<TimeDataItem> _timeItems;
    int _counter = 0;  ///< Slots in use.
    std::int64_t _minDate = 0;
    std::int64_t _idleCoinTime = 0;
    std::int64_t _fIdleCoinDate = 0;
};

}  // namespace Korvane::TimeDomain::Data
