#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "storage/IStorageItem.h"

namespace Korvane::StorageDomain::Abstraction {

class IDefaultDataModel : public IStorageItem {
public:
    virtual int DataCount() const = 0;
    virtual void SetFileName(std::string fileName) = 0;
};

/// What a `DefaultDataModel` can hold. Equality says which item it is, whatever its other fields hold.
template <class T>
concept IStorageDataItem = std::regular<T>;

}  // namespace Korvane::StorageDomain::Abstraction

namespace Korvane::StorageDomain::Data {

/// A saved collection of items. Whoever loads it gives it its file's name with `SetFileName`.
template <Abstraction::IStorageDataItem T>
class DefaultDataModel : public Object, public Abstraction::IDefaultDataModel {
public:
    static void Describe(TypeBuilder<DefaultDataModel>& type) {
        type.Field("_itemCounter", &DefaultDataModel::_itemCounter).Field("_items", &DefaultDataModel::_items);
    }

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return _modelName; }
    void SetFileName(std::string fileName) override { _modelName = std::move(fileName); }
    const TypeInfo& DataType() const override { return TypeOf<DefaultDataModel>(); }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return !_items || _itemCounter < 0 || _itemCounter > std::ssize(*_items); }
    void SetAsSaved() override { _isChanged = false; }
    void SetAsChange() { _isChanged = true; }

    void Initialization() override {
        _items.emplace(GROWTH);
        _itemCounter = 0;
        SetAsChange();
    }

    void ClearData() override {
        if (IsInvalid()) return;
        const std::vector<T> removed(_items->begin(), _items->begin() + _itemCounter);
        std::ranges::fill(*_items, T());
        _itemCounter = 0;
        SetAsChange();
        for (const T& item : removed) OnItemDelete(DataType(), item);
    }

    int DataCount() const override { return _itemCounter; }
    /// Valid until the next change.
    std::span<const T> GetAllItems() const {
        return IsInvalid() ? std::span<const T>() : std::span<const T>(_items->data(), _itemCounter);
    }
    bool IsItemExist(const T& item) const { return PositionOf(item).has_value(); }

    /// A default item if none fits.
    T FindItem(const std::function<bool(const T&)>& predicate) const {
        for (const T& item : GetAllItems()) {
            if (predicate && predicate(item)) return item;
        }
        return T();
    }

    /// Replaces the equal item; if there is none, adds it when `isAdd`.
    void UpdateItem(T item, bool isAdd) {
        if (IsInvalid()) Initialization();
        if (_itemCounter == std::ssize(*_items)) _items->resize(_itemCounter + GROWTH);
        const std::optional<int> position = PositionOf(item);
        if (!position && !isAdd) return;
        (*_items)[position ? *position : _itemCounter++] = item;
        SetAsChange();
        (position ? OnItemUpdate : OnItemAdd)(DataType(), item);
    }

    /// The last item takes its place.
    bool RemoveItem(const T& item) {
        const std::optional<int> position = PositionOf(item);
        if (!position) return false;
        --_itemCounter;
        const T removed =
            std::exchange((*_items)[*position], *position == _itemCounter ? T() : (*_items)[_itemCounter]);
        SetAsChange();
        OnItemDelete(DataType(), removed);
        return true;
    }

    /// Each carries the model's `DataType` and the item.
    Signal<const TypeInfo&, T> OnItemAdd;
    Signal<const TypeInfo&, T> OnItemUpdate;
    Signal<const TypeInfo&, T> OnItemDelete;

private:
    static constexpr int GROWTH = 10;

    std::optional<int> PositionOf(const T& item) const {
        const std::span<const T> items = GetAllItems();
        const auto found = std::ranges::find(items, item);
        if (found == items.end()) return std::nullopt;
        return static_cast<int>(found - items.begin());
    }

    int _itemCounter = 0;
    std::optional<std::vector<T>> _items;  ///< Stored whole, the places past the counter included.
    std::string _modelName;
    bool _isChanged = false;
};

}  // namespace Korvane::StorageDomain::Data
