/*
 * Checks that the identifier repeats within one program and follows a change of the content's
 * application.json.
 */
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

namespace {

namespace Device = Engine::Device;

struct DeviceTest : EngineTest {
    DeviceTest() : EngineTest(Content::Game) {}
};

TEST_F(DeviceTest, TheIdentifierIsSteadyForOneProgramAndDiffersForAnother) {
    EXPECT_EQ(Engine::ProgramInfo::Read().product, "Mandible");
    const std::string identifier = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    WriteContent("application.json", R"({"identifier": "org.example.other"})");
    EXPECT_NE(Device::UniqueIdentifier(), identifier);
    // The space and the dot bound the number: major version 12 needs " 12.", which "112." does not
    // hold.
    EXPECT_THAT(Device::OperatingSystem(),
                testing::HasSubstr(fmt::format(" {}.", Device::OperatingSystemMajorVersion())));
}

}  // namespace
