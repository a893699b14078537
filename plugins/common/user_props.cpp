/*
 * Reads and writes typed values in a node's user properties. The ValueOf overloads pair a key with
 * its fallback and pass both to the getters, which cope with a null node or a missing key, so
 * callers need no checks of their own.
 */
#include "plugins/common/user_props.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace plugins {

using host::CStr;
using host::INode;
using host::Point3;

// Any nonzero number counts as collision, though SetCollisionMesh writes just 1 or 0.
bool IsCollisionMesh(INode* node) { return ValueOf(node, kIsCollision) != 0; }

void SetCollisionMesh(INode* node, bool is_collision) {
  SetUserPropIntIfNode(node, kIsCollision.key, is_collision ? 1 : 0);
}

bool GetUserPropIntOr(INode* node, const CStr& key, int& value, int fallback) {
  if (node && node->GetUserPropInt(key, value)) return true;
  value = fallback;
  return false;
}

bool GetUserPropFloatOr(INode* node, const CStr& key, float& value, float fallback) {
  if (node && node->GetUserPropFloat(key, value)) return true;
  value = fallback;
  return false;
}

void SetUserPropIntIfNode(INode* node, const CStr& key, int value) {
  if (node) node->SetUserPropInt(key, value);
}

void SetUserPropFloatIfNode(INode* node, const CStr& key, float value) {
  if (node) node->SetUserPropFloat(key, value);
}

void GetUserPropPoint3(INode* node, const CStr& key, Point3& value, const Point3& fallback) {
  value = fallback;
  CStr text;
  if (!node || !node->GetUserPropString(key, text)) return;

  char* rest = text.data();
  // Each strtod call moves `rest` past the number it read, so the next one goes on from there.
  // Where no number follows, it returns 0 and stays put: "1.5 x" gives 1.5, 0, 0.
  for (float* coordinate : {&value.x, &value.y, &value.z}) {
    *coordinate = static_cast<float>(std::strtod(rest, &rest));
  }
}

void SetUserPropPoint3(INode* node, const CStr& key, const Point3& value) {
  if (!node) return;
  // Three such numbers, two spaces and the terminator come to 3 * 47 + 2 + 1 = 144, well within
  // the array.
  std::array<char, 260> text{};  // The longest float takes 47 characters.
  std::snprintf(text.data(), text.size(), "%f %f %f", value.x, value.y, value.z);
  node->SetUserPropString(key, text.data());
}

int ValueOf(INode* node, const UserProp<int>& prop) {
  int value = 0;
  GetUserPropIntOr(node, prop.key, value, prop.fallback);
  return value;
}

float ValueOf(INode* node, const UserProp<float>& prop) {
  float value = 0;
  GetUserPropFloatOr(node, prop.key, value, prop.fallback);
  return value;
}

Point3 ValueOf(INode* node, const UserProp<Point3>& prop) {
  Point3 value;
  GetUserPropPoint3(node, prop.key, value, prop.fallback);
  return value;
}

}  // namespace plugins
