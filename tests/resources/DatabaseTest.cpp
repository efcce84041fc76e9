/*
 * Checks how the resource system reads its database from ResourceData.json and answers lookups in
 * it. The fixture writes a small database whose objects come partly from other files and partly
 * inline; each test then starts the system on it, or on a replacement that it writes first.
 * Lookups that miss return an empty value, and many also report an error, so the tests take the
 * reported errors and compare them in order. Asking for the wrong type is a separate case, which
 * is either a quiet null or an exception.
 */
#include "resources/ResourceTest.h"
#include "resources/database/Collections.h"
#include "resources/database/DataCollection.h"

namespace {

using namespace Korvane::ResourceDomain::Abstraction;
using namespace Korvane::ResourceDomain::Data;
using Engine::InvalidCastError;
using testing::ElementsAre;
using testing::HasSubstr;

class Database : public ResourceTest {
protected:
    Database() {
        WriteContent("sprites/a.svg", PICTURE);
        WriteContent("templates/Pebble.json", "{}");
        WriteContent("data/List.json", R"({"type": "DataCollection", "_collection": [{"type": "ColorCollection"}]})");
        // Strings among the asset objects are paths to other content files, and null entries are
        // allowed. The null in "Icons" keeps its place, so the sprite has index 1 and the count is
        // 2. The extreme integers are there because stored integers are scaled up, which must not
        // overflow.
        WriteContent("resources/ResourceData.json", R"({"type": "ResourceData",
            "_assetObjects": ["data/List", "templates/Pebble", null,
                {"type": "SpriteCollection", "name": "Icons", "_spriteitems": [null, "sprites/a"]},
                {"type": "ColorCollection", "name": "Tints", "_colorItems": ["#FF0000"]},
                {"type": "MaterialCollectionByName", "name": "Skins",
                 "_materialItems": [{"_materialName": "Bark", "_material": {}}]},
                {"type": "SpriteCollectionByName", "name": "Named",
                 "_spriteItems": [{"_spriteName": "Leaf", "_iconSprite": "sprites/a"}]}],
            "_stringVars": [{"_name": "Text", "_variable": "hello"}],
            "_floatVars": [{"_name": "Float", "_variable": 1.5}],
            "_intVars": [{"_name": "Five", "_variable": 5}, {"_name": "Most", "_variable": 2147483647},
                         {"_name": "Least", "_variable": -2147483648}],
            "_persistSprites": [{"name": "XP", "source": "sprites/a"}]})");
    }
};

TEST_F(Database, FindsObjectsAndSpritesByTheirExactNames) {
    const ResourceSystem& database = Start();
    EXPECT_EQ(database.GetDataObject<DataCollection>("List")->DataCount(), 1);
    EXPECT_TRUE(database.GetDataObject<SceneObject>("Pebble"));
    EXPECT_EQ(database.GetPersistSprite("XP")->Size(), Vec2(8, 4));
    // The index and the file's name lead to the same sprite object.
    EXPECT_EQ(database.GetSpriteFromCollection("Icons", 1), database.FindSpriteCollection("Icons")->FindSprite("a"));
    EXPECT_EQ(database.SpriteCollectionItemCount("Icons"), 2);

    // These find nothing and report nothing: an object of another type gives null here, but the
    // item count, which has no null to give, throws.
    EXPECT_FALSE(database.GetDataObject<ColorCollection>("List"));
    EXPECT_FALSE(database.GetPersistSprite("xp"));
    EXPECT_FALSE(database.FindSpriteCollection("List"));
    EXPECT_THROW(database.SpriteCollectionItemCount("List"), InvalidCastError);
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // Names are case-sensitive, and a name that is missing altogether is reported, unlike one with
    // the wrong type.
    EXPECT_FALSE(database.GetDataObject<DataCollection>("list"));
    EXPECT_EQ(database.SpriteCollectionItemCount("Nope"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("list , Data Collection not found", "Nope , SpriteCollection not found"));
}

TEST_F(Database, CollectionsReportEachMissOnce) {
    const ResourceSystem& database = Start();
    const auto named = database.GetDataObject<ResourceDomain::Data::SpriteCollectionByName>("Named");
    EXPECT_EQ(named->Item("Leaf"), named->Item(0)->IconSprite());
    const auto skins = database.GetDataObject<ResourceDomain::Data::MaterialCollectionByName>("Skins");
    EXPECT_TRUE(skins->Item("Bark"));

    // Indexes below zero and just past the end both miss: "List" has one item, "Icons" two and
    // "Tints" one.
    EXPECT_FALSE(database.GetDataObject<DataCollection>("List")->Item(-1));
    EXPECT_FALSE(database.GetSpriteFromCollection("Icons", 2));
    // A colour cannot be null, so the miss gives zero in all four channels.
    EXPECT_EQ(database.GetDataObject<ColorCollection>("Tints")->Item(1).ToVec4(), Engine::Vec4(0));
    EXPECT_FALSE(named->Item("leaf"));
    EXPECT_FALSE(skins->Item("Moss"));
    // The messages for missed names carry the collection's name, not the item that was asked for:
    // "Named" and "Skins", not "leaf" and "Moss".
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Index out of range", "Index Out of range in Icons sprite collection",
                            "Index Out of range in Tints color collection", "sprite Named not in sprite collection",
                            "material Skins not in material collection"));
}

TEST_F(Database, VariablesReadBackAsAuthoredAndOnlyAsTheirOwnType) {
    const ResourceSystem& database = Start();
    EXPECT_EQ(database.GetVariable<std::string>("Text"), "hello");
    EXPECT_EQ(database.GetVariable<float>("Float"), 1.5f);
    // Both ends of the int range must survive the scaling. Eight times 2147483647 is 17179869176,
    // which needs the 64 bits of the stored form.
    EXPECT_EQ(database.GetVariable<int>("Most"), std::numeric_limits<int>::max());
    EXPECT_EQ(database.GetVariable<int>("Least"), std::numeric_limits<int>::min());
    // An unknown variable reads as zero, while a known one of another type throws.
    EXPECT_EQ(database.GetVariable<int>("Nope"), 0);
    EXPECT_THROW(database.GetVariable<float>("Five"), InvalidCastError);
}

TEST_F(Database, ARemoteValueOverridesAVariableUnshifted) {
    // Stands in for the remote source: it records how "Five" is handed over and offers 64 for any
    // integer, whatever its name.
    struct Remote final : IRemoteDataHandler {
        void RegisterData(const VariableTable& variables) override { stored = variables.at("Five"); }
        std::optional<VariableValue> TryGetValue(std::string_view, EVariableKind kind) override {
            return kind == EVariableKind::Integer ? std::optional<VariableValue>(64) : std::nullopt;
        }
        // Finishes at once, so the start has nothing to wait for.
        Task<> SetupRemoteDataAsync() override { co_return; }

        StoredVariable stored;
    } remote;

    const ResourceSystem& database = Start(nullptr, &remote);
    // The authored 5 is handed over as 40, eight times its value. The remote's 64 is not scaled
    // back in turn, or it would read as 8.
    EXPECT_EQ(remote.stored, StoredVariable(std::int64_t{40}));
    EXPECT_EQ(database.GetVariable<int>("Five"), 64);
    EXPECT_EQ(database.GetVariable<float>("Float"), 1.5f);
    // The remote would answer 64 here too, so a value from it cannot create a variable that the
    // database lacks.
    EXPECT_EQ(database.GetVariable<int>("Nope"), 0);
}

TEST_F(Database, LoadingEndsWhateverIsWrongWithTheData) {
    WriteContent("resources/ResourceData.json", R"({"type": "ResourceData", "_assetObjects": ["data/List", "data/List"],
        "_intVars": [{"_name": "After", "_variable": -7}]})");
    // The variable comes after the duplicate in the data, so reading it shows that the duplicate
    // did not cut the loading short.
    EXPECT_EQ(Start().GetVariable<int>("After"), -7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"List\" twice")));

    // Damaged data ends the loading too, but as a failure that names the file: a game cannot start on it.
    for (const char* damaged : {"{", R"({"type": "ResourceData", "_assetObjects": ["data/Gone"]})"}) {
        WriteContent("resources/ResourceData.json", damaged);
        // Receives the loading task, whose Result rethrows the failure; Start itself returns
        // normally.
        Task<> loading;
        EXPECT_FALSE(Start(nullptr, nullptr, &loading).GetPersistSprite("XP"));
        EXPECT_THAT([&] { loading.Result(); },
                    testing::ThrowsMessage<Engine::ContentError>(HasSubstr("ResourceData.json")));
    }

    // Having no database at all is not damage: the start succeeds and lookups come back empty.
    std::filesystem::remove(ContentFolder() / "resources/ResourceData.json");
    EXPECT_FALSE(Start().GetPersistSprite("XP"));
}

}  // namespace
