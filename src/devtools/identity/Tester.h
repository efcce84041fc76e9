#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace Pellwick::Core {

/// Tells who and what the running program and its machine are, read anew at every call. Nothing in the game reads
/// it: its values are for a tool that finds them by name in the class's description while a build is tested.
class Tester {
public:
    static void Describe(Engine::TypeBuilder<Tester>& type);

    Tester() = default;

private:
    static std::string aid_();  ///< The program's package name.
    static std::string acn_();
    static std::string dhn_();  ///< The machine's host name on the network.
    static std::string apn_();
    static std::string sdm_();
    static std::string sdn_();
    static std::string sdu_();
    static std::string sos_();  ///< The system's name and version.
    static std::string npc_() { return {}; }
    static std::string nuc_() { return {}; }
};

}  // namespace Pellwick::Core
