// The user properties through which the panel tells the exporter about collision.
//
// Every operation takes a null node, which has no property and keeps none.
#pragma once

#include "host/sdk/node.h"

namespace plugins {

// A key, and the value that stands for it on a node that lacks it.
template <class T>
struct UserProp {
  const char* key;
  T fallback;
};

inline constexpr UserProp<int> kIsCollision{"ek_coll", 0};
inline constexpr UserProp<int> kHavokMaterial{"ek_hvk_mtl", 9};
inline constexpr UserProp<int> kLayer{"ek_hvk_layer", 1};
inline constexpr UserProp<int> kMotionSystem{"ek_hvk_msys", 7};
inline constexpr UserProp<int> kQualityType{"ek_hvk_qtype", 1};
inline constexpr UserProp<float> kMass{"ek_hvk_mass", 0.0F};
inline constexpr UserProp<float> kFriction{"ek_hvk_frict", 0.3F};
inline constexpr UserProp<float> kRestitution{"ek_hvk_resti", 0.3F};
inline constexpr UserProp<float> kLinearDamping{"ek_hvk_ldamp", 0.1F};
inline constexpr UserProp<float> kAngularDamping{"ek_hvk_adamp", 0.05F};
inline constexpr UserProp<float> kMaxLinearVelocity{"ek_hvk_max_lvel", 250.0F};
inline constexpr UserProp<float> kMaxAngularVelocity{"ek_hvk_max_avel", 31.4159F};
inline constexpr UserProp<float> kPenetrationDepth{"ek_hvk_pdepth", 0.15F};
inline constexpr UserProp<host::Point3> kCenter{"ek_hvk_center", {0, 0, 0}};

bool IsCollisionMesh(host::INode* node);
void SetCollisionMesh(host::INode* node, bool is_collision);

// These return whether `value` came from the node and is not the fallback.
bool GetUserPropIntOr(host::INode* node, const host::CStr& key, int& value, int fallback);
bool GetUserPropFloatOr(host::INode* node, const host::CStr& key, float& value, float fallback);
void SetUserPropIntIfNode(host::INode* node, const host::CStr& key, int value);
void SetUserPropFloatIfNode(host::INode* node, const host::CStr& key, float value);

// A point is stored as three numbers with six decimals. One that the text lacks reads as 0.
void GetUserPropPoint3(host::INode* node, const host::CStr& key, host::Point3& value,
                       const host::Point3& fallback);
void SetUserPropPoint3(host::INode* node, const host::CStr& key, const host::Point3& value);

// The node's value, or else the fallback.
int ValueOf(host::INode* node, const UserProp<int>& prop);
float ValueOf(host::INode* node, const UserProp<float>& prop);
host::Point3 ValueOf(host::INode* node, const UserProp<host::Point3>& prop);

}  // namespace plugins
