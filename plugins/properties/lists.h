// The items of the panel's lists. A node stores an item's index, so none may move, and those that
// appear twice stand for different values.
#pragma once

#include <array>

namespace plugins {

// clang-format off
inline constexpr std::array kMaterialNames{
    "Stone", "Cloth", "Dirt", "Glass", "Grass", "Metal", "Organic", "Skin", "Water", "Wood",
    "Heavy Stone", "Heavy Metal", "Heavy Wood", "Chain", "Snow", "Stone Stairs", "Cloth Stairs",
    "Dirt Stairs", "Glass Stairs", "Grass Stairs", "Metal Stairs", "Organic Stairs", "Skin Stairs",
    "Water Stairs", "Wood Stairs", "Heavy Stone Stairs", "Heavy Metal Stairs", "Heavy Wood Stairs",
    "Chain Stairs", "Snow Stairs", "Elevator"};

inline constexpr std::array kLayerNames{
    "Unidentified", "Static", "AnimStatic", "Transparent", "Clutter", "Weapon", "Projectile",
    "Spell", "Biped", "Tree", "Prop", "Water", "Trigger", "Terrain", "Trap", "NonCollidable",
    "CloudTrap", "Ground", "Portal", "Stairs", "CharController", "AvoidBox", "?", "?", "CameraPick",
    "ItemPick", "LineOfSight", "PathPick", "CustomPick1", "CustomPick2", "SpellExplosion",
    "DroppingPick", "Other", "Head", "Body", "Spine1", "Spine2", "LUpperArm", "LForeArm", "LHand",
    "LThigh", "LCalf", "LFoot", "RUpperArm", "RForeArm", "RHand", "RThigh", "RCalf", "RFoot",
    "Tail", "SideWeapon", "Shield", "Quiver", "BackWeapon", "BackWeapon", "PonyTail", "Wing"};

inline constexpr std::array kMotionSystemNames{
    "Keyframed", "Box (2)", "Sphere (2)", "Sphere (3)", "Box (4)", "Box (5)", "Keyframed (6)",
    "Keyframed (7)", "Box", "Keyframed?"};

inline constexpr std::array kQualityTypeNames{
    "Moving", "Fixed", "Keyframed", "Moving(?)", "Critical", "Bullet", "User", "Null"};
// clang-format on

}  // namespace plugins
