/*
 * Writes small JSON files as content and loads them as assets, templates and scenes, checking how
 * the names in them turn into references. The fixture sets up two Species assets and a Beetle
 * template; tests copy the template, nest it in scenes or break a file on purpose. The last test
 * maps a plain struct to JSON text and back without the engine fixture.
 */
#include "engine/assets/JsonMapper.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"

namespace {

using Engine::LoadSceneMode;
using Engine::Resources;
using Engine::SceneLoader;
using Engine::SceneManager;
using testing::ElementsAre;
using testing::HasSubstr;

// None is -1, so Leaves is 0 and Meat 1, which is the number Save writes.
enum class EDiet { None = -1, Leaves, Meat };

struct Species final : Asset {
    static void Describe(TypeBuilder<Species>& type) {
        type.Field("diet", &Species::diet).Field("legs", &Species::legs).Field("tint", &Species::tint);
        type.Field("prey", &Species::prey);
    }

    EDiet diet = EDiet::None;
    int legs = 0;
    Color tint;
    Ref<Species> prey;
};

struct Limb {
    static void Describe(TypeBuilder<Limb>& type) { type.Field("tip", &Limb::tip); }

    Ref<Transform> tip;
};

struct Beetle final : Component {
    static void Describe(TypeBuilder<Beetle>& type) {
        type.Field("species", &Beetle::species).Field("limbs", &Beetle::limbs).Field("young", &Beetle::young);
    }

    Ref<Species> species;
    std::vector<Limb> limbs;
    Ref<Beetle> young;
};

struct ContentTest : EngineTest {
    ContentTest() {
        Engine::RegisterTypes<Species, Beetle>();
        WriteContent("data/Insect.json", R"({"type": "Species", "legs": 6, "tint": "#FF000080"})");
        // Hunter takes legs and tint from Insect and sets only the diet. The tint's last byte 80
        // is 128 of 255, an alpha of about 0.5.
        WriteContent("data/Hunter.json", R"({"extends": "data/Insect", "diet": "Meat"})");
        WriteContent("resources/Beetle.json", R"({
            "components": {"Beetle": {"species": "data/Hunter", "limbs": [{"tip": "Claw"}], "young": "@Beetle"}},
            "children": [{"name": "Leg", "children": [{"name": "Claw", "position": [0, 0, 1]}]}]})");
    }
};

TEST_F(ContentTest, ACopyPointsIntoItselfAndSharesAssetsAndTemplates) {
    const Ref<Beetle> original = Resources::Load<Beetle>("Beetle");
    EXPECT_FALSE(original->GetSceneObject().ActiveInHierarchy());

    const Ref<Beetle> copy = Engine::Instantiate(original, {5, 0, 0}, Quat());
    EXPECT_TRUE(copy->IsActiveAndEnabled());
    // The copy's limb must point to the copy's Claw, not the template's; with the copy placed at x
    // 5, that Claw is at (5, 0, 1).
    EXPECT_EQ(copy->limbs.at(0).tip, copy->GetTransform().Find("Leg/Claw"));
    EXPECT_EQ(copy->limbs.at(0).tip->Position(), Vec3(5, 0, 1));
    EXPECT_EQ(copy->species, Resources::Load<Species>("data/Hunter"));
    EXPECT_EQ(copy->species->Name(), "Hunter");
    EXPECT_EQ(copy->species->diet, EDiet::Meat);
    EXPECT_EQ(copy->species->legs, 6);
    EXPECT_NEAR(copy->species->tint.a, 0.5, 0.01);
}

TEST_F(ContentTest, AScenesNestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    WriteContent("scenes.json", R"({"scenes": ["First", "Meadow"]})");
    WriteContent("scenes/First.json", R"({"children": [{"name": "Sun", "tag": "Sky"}]})");
    // Both objects hold a Claw. Each limb keeps the one in its own template copy, and the override
    // moves just the Child's to 9. The Child's species is changed in place, so its legs are 4.
    WriteContent("scenes/Meadow.json", R"({"children": [
        {"name": "Mother", "extends": "Beetle", "components": {"Beetle": {"young": "Child"}}},
        {"name": "Child", "extends": "Beetle", "overrides": {"Claw": {"position": [0, 0, 9]}},
         "components": {"Beetle": {"species": {"legs": 4}}}}]})");
    // Index 0 is "First" by the order in scenes.json, and "Meadow" gets 1.
    SceneLoader::Get().LoadScene(0);
    const Task<> loading = SceneLoader::Get().LoadSceneAsync("Meadow", LoadSceneMode::Additive);
    EXPECT_FALSE(SceneManager::Get().FindScene("Meadow"));
    StepFrames();
    loading.Result();

    const Ref<Beetle> mother = SceneManager::Get().FindComponent<Beetle>();
    EXPECT_EQ(mother->GetSceneObject().GetScene().BuildIndex, 1);
    EXPECT_EQ(mother->limbs.at(0).tip->Position().z, 1);
    EXPECT_EQ(mother->young->limbs.at(0).tip->Position().z, 9);
    EXPECT_EQ(mother->young->species->legs, 4);

    SceneLoader::Get().UnloadScene("Meadow");
    StepFrames();
    // The reference empties itself when its object goes with the scene, while the Sun of the scene
    // loaded before stays.
    EXPECT_FALSE(mother);
    EXPECT_TRUE(SceneManager::Get().FindWithTag("Sky"));
    SceneLoader::Get().LoadScene(1);
    // Loading without Additive replaces what is there, so the Sun goes.
    EXPECT_FALSE(SceneManager::Get().FindWithTag("Sky"));
}

TEST_F(ContentTest, BadContentGivesOneErrorNamingTheFileAndThePlace) {
    WriteContent("data/Odd.json", R"({"type": "Species", "diet": "Stones"})");
    // Each pair is a file text and a part of its error. The file is bad/Thing itself, so an
    // "extends" of that name is a loop, and the 5000 brackets must stop at a depth limit rather
    // than recurse to the end.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"tag\": ,}", "bad/Thing.json: parse error at line 2"},
        {"[1]", "bad/Thing.json: expected an object"},
        {std::string(5000, '['), "bad/Thing.json: nested deeper"},
        {R"({"components": {"Moth": {}}})", "bad/Thing.json: Thing: components.Moth: there is no such component"},
        {R"({"components": {"Beetle": {"wings": 2}}})", "components.Beetle.wings: Beetle has no such field"},
        {R"({"children": [{"name": "A", "scale": [1, 2]}]})", "Thing/A: scale: expected 3 numbers"},
        {R"({"children": [{}]})", "Thing/?: \"name\" is missing"},
        {R"({"components": {"Beetle": {"limbs": [{"tip": "X"}]}}})", "limbs[0].tip: there is no object \"X\""},
        {R"({"components": {"Beetle": {"young": "."}}, "layer": 3})", "Thing: layer: expected a text, found 3"},
        {R"({"components": {"Beetle": {"young": "A"}}, "children": [{"name": "A"}]})", "Thing/A has no Beetle"},
        {R"({"components": {"Beetle": {"young": "A"}}, "children": [{"name": "A"}, {"name": "A"}]})", "2 objects"},
        {R"({"components": {"Beetle": {"species": "../content/data/Insect"}}})", "there is no Species named"},
        {R"({"components": {"Beetle": {"species": "Beetle"}}})", "species: expected a Species"},
        {R"({"components": {"Beetle": {"species": "data/Odd"}}})", "data/Odd.json: diet: expected one of None, Le"},
        {R"({"children": [{"extends": "bad/Thing"}]})", "children[0].extends: bad/Thing.json contains itself"},
        {R"({"type": "Species", "prey": {"extends": "bad/Thing"}})", "prey: the asset contains itself"},
        {R"({"extends": "Beetle", "overrides": {"Horn": {}}})", "overrides.Horn: there is no object"},
    };
    for (const auto& [json, error] : cases) {
        // The same path is written again for each case, so a failed load must not be remembered.
        WriteContent("bad/Thing.json", json);
        EXPECT_FALSE(Resources::Load<SceneObject>("bad/Thing")) << json;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    StepFrames();
    // Beetle, Leg and Claw make 3; the half-built Things must be gone.
    EXPECT_EQ(SceneManager::Get().ObjectCount(), 3U) << "only the sound template is left";
}

TEST_F(ContentTest, AMissingResourceOrOneOfAnotherTypeIsQuietlyEmpty) {
    EXPECT_FALSE(Resources::Load<Species>("Nothing"));
    EXPECT_FALSE(Resources::Load<Species>("Beetle"));
}

struct Save {
    static void Describe(TypeBuilder<Save>& type) {
        type.Field("_diet", &Save::diet).Field("_names", &Save::names).Field("_share", &Save::share);
    }

    EDiet diet = EDiet::Meat;
    std::vector<std::string> names;
    float share = 0.1f;
};

TEST(JsonMapperTest, WritesCompactlyInOrderAndReadsLeniently) {
    using Engine::JsonMapper::FromJson;
    using Engine::JsonMapper::ToJson;
    // Fields come in the order of Describe, the enum as its number and the float in its short form
    // 0.1.
    EXPECT_EQ(ToJson(Save{.names = {"a\"\n", ":"}}), R"({"_diet":1,"_names":["a\"\n",":"],"_share":0.1})");

    const Save read = FromJson<Save>(R"({"unknown":[1],"_diet":7})");
    // 7 has no name in EDiet but is kept, the unknown key is skipped, and the absent _share keeps
    // its default.
    EXPECT_EQ(EnumName(read.diet), "7");
    EXPECT_EQ(read.share, 0.1f);
    // This is 2 to the power 32; cut to 32 bits it would turn into 0, which is Leaves.
    EXPECT_THROW(FromJson<Save>(R"({"_diet":4294967296})"), Engine::ContentError);
}

}  // namespace
