/*
 * Checks the list model of the storage through its events, its stored text and its behaviour when
 * storage changes, and then the number types that pack a value together with other bits. Items sit
 * in an array of slots larger than their number, so a separate counter tells which are in use.
 */
#include "storage/StorageFixture.h"
#include "storage/data/DefaultDataModel.h"
#include "storage/data/PackedValues.h"

namespace {

using Korvane::StorageDomain::Data::DataState;
using Korvane::StorageDomain::Data::IntData;
using Korvane::StorageDomain::Data::LongData;
using Numbers = Korvane::StorageDomain::Data::DefaultDataModel<int>;
using testing::ElementsAre;

using DefaultDataModelTest = StorageFixture;

TEST_F(DefaultDataModelTest, EachChangeIsAnnouncedAndClearingAnnouncesOnlyTheItemsInUse) {
    Numbers model;
    std::string events;
    const auto note = [&](const char* kind) {
        return Bind(this, [&, kind](const TypeInfo&, int item) { events += fmt::format("{}{} ", kind, item); });
    };
    model.OnItemAdd.Add({this, note("+")});
    model.OnItemUpdate.Add({this, note("=")});
    model.OnItemDelete.Add({this, note("-")});

    for (const int item : {1, 2, 3, 2}) model.UpdateItem(item, true);
    model.UpdateItem(4, false);
    EXPECT_TRUE(model.RemoveItem(1));
    // Unused slots hold 0, so finding one here would mean that the search runs past the items in
    // use.
    EXPECT_FALSE(model.RemoveItem(0));
    EXPECT_EQ(model.FindItem([](int item) { return item < 3; }), 2);
    // Marked as saved first, so that the change seen at the end can only come from clearing.
    model.SetAsSaved();
    model.ClearData();

    EXPECT_EQ(events, "+1 +2 +3 =2 -1 -3 -2 ");
    EXPECT_EQ(model.DataCount(), 0);
    EXPECT_FALSE(model.IsItemExist(2));
    EXPECT_TRUE(model.IsChanged());
}

TEST_F(DefaultDataModelTest, ItIsStoredWholeAndACounterBeyondItsItemsIsInvalid) {
    Open();
    Numbers& model = *Await(_storage->LoadingDefaultModelAsync<int, Numbers>("numbers", false));
    model.SetFileName("numbers");
    // Eleven items need more than ten slots; the stored array has 20, with the last nine at 0.
    for (int item = 1; item <= 11; ++item) model.UpdateItem(item, true);
    _storage->ForceSave();

    EXPECT_EQ(_files.LoadStringData(PathOf("numbers"), KEY),
              R"({"_itemCounter":11,"_items":[1,2,3,4,5,6,7,8,9,10,11,0,0,0,0,0,0,0,0,0]})");
    EXPECT_TRUE(_files.LoadData<Numbers>(PathOf("numbers"), KEY)->IsItemExist(11));
    EXPECT_TRUE(_json.Deserialize<Numbers>(R"({"_itemCounter":2,"_items":[1]})")->IsInvalid());

    _config.name = std::string("1");  // Assigning the literal itself trips a false warning of GCC 12 at -O2.
    std::filesystem::create_directories(PathOf(""));
    _storage->ChangePersistStorage(false);
    _storage->ForceSave();
    EXPECT_TRUE(std::filesystem::exists(PathOf("numbers"))) << "the one that was read anew knows its file";
}

TEST_F(DefaultDataModelTest, PackedValuesKeepTheirNumbersApartFromEachOtherAndFromTheNoise) {
    DataState state(5, 9);
    // The new value starts at bit 34 and the last one at bit 2, each 30 bits wide.
    EXPECT_EQ(state.data, 5ULL << 34 | 9 << 2);
    // Bit 30 does not fit and is dropped, leaving 3, and it must not spill into the new value,
    // which stays 5.
    state.SetLastValue((1 << 30) + 3);
    EXPECT_THAT((std::array{state.NewValue(), state.LastValue()}), ElementsAre(5, 3));

    IntData small;
    small.SetDataValue(1000);
    // The value is shifted by three bits, 1000 * 8 = 8000, and the low bits carry noise from 1 to
    // 7.
    EXPECT_THAT(small.data, testing::AllOf(testing::Gt(8000U), testing::Lt(8008U)));
    EXPECT_EQ(small.DataValue(), 1000U);
    LongData large;
    large.SetDataValue(1ULL << 60);
    EXPECT_EQ(large.DataValue(), 1ULL << 60);
}

}  // namespace
