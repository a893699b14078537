/*
 * Implements the node tree and its user properties. Numbers are stored as text and parsed again on
 * each read, so the string and number accessors share one map. The scene keeps its nodes in order
 * of creation with the root first, and searches and selection indices follow that order.
 */
#include "host/scene/scene.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace host {
namespace {

// The shortest text that reads back as the same number, in any locale.
template <class Number>
CStr ToText(Number value) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

template <class Number>
bool GetNumber(INode& node, const CStr& key, Number& value) {
  CStr text;
  if (!node.GetUserPropString(key, text)) return false;

  Number parsed{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  // The whole text must be a number: "2.5" read as an int stops at the point and fails, as does
  // empty text.
  if (error != std::errc{} || stop != end) return false;
  value = parsed;
  return true;
}

}  // namespace

bool Node::GetUserPropString(const CStr& key, CStr& value) {
  const auto found = user_properties.find(key);
  if (found == user_properties.end()) return false;
  value = found->second;
  return true;
}

bool Node::GetUserPropInt(const CStr& key, int& value) { return GetNumber(*this, key, value); }

bool Node::GetUserPropFloat(const CStr& key, float& value) { return GetNumber(*this, key, value); }

void Node::SetUserPropString(const CStr& key, const CStr& value) { user_properties[key] = value; }

void Node::SetUserPropInt(const CStr& key, int value) { SetUserPropString(key, ToText(value)); }

void Node::SetUserPropFloat(const CStr& key, float value) { SetUserPropString(key, ToText(value)); }

// Root() takes the front of the list, so the root must exist before anything else is added.
Scene::Scene() { nodes_.emplace_back().name = "Scene Root"; }

Node& Scene::Add(Node& parent, std::string name, std::shared_ptr<Object> object,
                 const Matrix3& placement) {
  Node& node = nodes_.emplace_back();
  node.name = std::move(name);
  node.object = std::move(object);
  // Leaves out the parent's pivot offset. Under a parent turned a quarter about Z and moved to
  // (100, 50, 0), a placement of (30, 0, 0) ends at (100, 80, 0).
  node.transform = placement * parent.transform;
  node.parent_ = &parent;
  parent.children_.push_back(&node);
  return node;
}

Node& Scene::Find(std::string_view name) {
  const auto found = std::ranges::find(nodes_, name, &Node::name);
  if (found == nodes_.end()) throw std::out_of_range("No node is named " + std::string(name) + ".");
  return *found;
}

int Scene::GetSelNodeCount() {
  return static_cast<int>(std::ranges::count_if(nodes_, &Node::selected));
}

INode* Scene::GetSelNode(int index) {
  for (Node& node : nodes_) {
    // The index counts down at selected nodes only. An index that is negative or too large never
    // meets 0 there, and the result is null.
    if (node.selected && index-- == 0) return &node;
  }
  return nullptr;
}

}  // namespace host
