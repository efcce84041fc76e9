/*
 * Looks up a type by name in the registry, as a tool would, and compares the texts it offers with
 * what the program info and the device functions return. Each text is found by name in the type's
 * list and read through its own Read call.
 */
#include "devtools/DevtoolsTypes.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

namespace {

namespace Device = Engine::Device;

struct TesterTest : EngineTest {
    TesterTest() : EngineTest(Content::Game) { Devtools::RegisterDevtoolsTypes(); }
};

TEST_F(TesterTest, AToolFindsWhoTheProgramAndTheMachineAreByName) {
    const Engine::TypeInfo* tester = Engine::TypeRegistry::Find("Tester");
    ASSERT_NE(tester, nullptr);
    EXPECT_EQ(tester->FullName, "Pellwick.Core.Tester");
    // A name that isn't listed gives "missing", which differs from the empty text expected of npc_
    // and nuc_.
    const auto read = [&](std::string_view name) {
        const auto found = std::ranges::find(tester->Texts, name, &Engine::TextInfo::Name);
        return found != tester->Texts.end() ? found->Read() : "missing";
    };
    const Engine::ProgramInfo program = Engine::ProgramInfo::Read();
    const std::pair<std::string_view, std::string> expected[] = {
        {"aid_", program.identifier},
        {"acn_", program.company},
        {"dhn_", Device::HostName()},
        {"apn_", program.product},
        {"sdm_", Device::Model()},
        {"sdn_", Device::Name()},
        {"sdu_", Device::UniqueIdentifier()},
        {"sos_", Device::OperatingSystem()},
        {"npc_", ""},
        {"nuc_", ""},
    };
    // The loop checks just the expected names, so the count is what catches an extra text.
    EXPECT_EQ(tester->Texts.size(), std::size(expected));
    for (const auto& [name, value] : expected) EXPECT_EQ(read(name), value) << name;
    EXPECT_EQ(read("aid_"), "com.fernhollow.mandible");

    WriteContent("application.json", R"({"identifier": "org.example.trial", "company": "Trial", "product": "T"})");
    EXPECT_EQ(read("aid_"), "org.example.trial") << "read anew at each call";
}

}  // namespace
