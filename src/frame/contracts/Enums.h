#pragma once

/// The enumerations that several layers share. Their values are stored in saves.
namespace Common::Enums {

/// What a collectable or a reward grants.
enum class EResource { None, XP, Meat, DNA };

enum class ECurrencyType { None, DNA, Meat };

enum class ESwarmType { None, Follower, Leader };

enum class EUpgradeType { None = -1, MoveSpeed, AttackSpeed, Damage, Regen, Carry, ChewingTime };

enum class ELeaderAttackState { None, Patrol, Attack, Biting };

/// A member's name is also the name of its area of the navigation mesh.
enum class EArea { All = -1, Area0, Area1, Area2, Area3, Area4, Area5 };

}  // namespace Common::Enums
