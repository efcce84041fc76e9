#include "devtools/identity/Tester.h"

#include "engine/platform/Device.h"

namespace Pellwick::Core {

namespace Device = Engine::Device;
using Engine::ProgramInfo;

void Tester::Describe(Engine::TypeBuilder<Tester>& type) {
    type.Text("aid_", &Tester::aid_)
        .Text("acn_", &Tester::acn_)
        .Text("dhn_", &Tester::dhn_)
        .Text("apn_", &Tester::apn_)
        .Text("sdm_", &Tester::sdm_)
        .Text("sdn_", &Tester::sdn_)
        .Text("sdu_", &Tester::sdu_)
        .Text("sos_", &Tester::sos_)
        .Text("npc_", &Tester::npc_)
        .Text("nuc_", &Tester::nuc_);
}

std::string Tester::aid_() { return ProgramInfo::Read().identifier; }
std::string Tester::acn_() { return ProgramInfo::Read().company; }
std::string Tester::dhn_() { return Device::HostName(); }
std::string Tester::apn_() { return ProgramInfo::Read().product; }
std::string Tester::sdm_() { return Device::Model(); }
std::string Tester::sdn_() { return Device::Name(); }
std::string Tester::sdu_() { return Device::UniqueIdentifier(); }
std::string Tester::sos_() { return Device::OperatingSystem(); }

}  // namespace Pellwick::Core
