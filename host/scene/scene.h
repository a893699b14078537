// A scene held in memory, behind the interfaces that plug-ins see.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/sdk/node.h"

namespace host {

class Node final : public INode {
 public:
  std::string name;
  Matrix3 transform;     // To the world, so changing it moves no child.
  Matrix3 pivot_offset;  // Moves the object within the node, and no child.
  std::shared_ptr<Object> object;
  std::shared_ptr<Mtl> material;
  bool hidden = false;
  bool selected = false;
  bool group_head = false;
  std::map<std::string, std::string> user_properties;

  const char* GetName() override { return name.c_str(); }
  int NumberOfChildren() override { return static_cast<int>(children_.size()); }
  INode* GetChildNode(int index) override { return children_[index]; }
  Matrix3 GetObjTMAfterWSM(TimeValue /*time*/) override { return pivot_offset * transform; }
  Matrix3 GetParentTM(TimeValue /*time*/) override {
    return parent_ ? parent_->transform : Matrix3();
  }
  ObjectState EvalWorldState(TimeValue /*time*/) override { return {object.get()}; }
  Mtl* GetMtl() override { return material.get(); }
  bool IsHidden() override { return hidden; }
  bool Selected() override { return selected; }
  bool IsGroupHead() override { return group_head; }

  bool GetUserPropString(const CStr& key, CStr& value) override;
  bool GetUserPropInt(const CStr& key, int& value) override;
  bool GetUserPropFloat(const CStr& key, float& value) override;
  void SetUserPropString(const CStr& key, const CStr& value) override;
  void SetUserPropInt(const CStr& key, int value) override;
  void SetUserPropFloat(const CStr& key, float value) override;

 private:
  friend class Scene;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
};

// Owns its nodes, which keep their addresses for as long as it lives.
class Scene final : public IScene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& Root() { return nodes_.front(); }

  // Appends a child to `parent`; `placement` is relative to that parent.
  Node& Add(Node& parent, std::string name, std::shared_ptr<Object> object = nullptr,
            const Matrix3& placement = {});

  // The first node of that name. Throws std::out_of_range when there is none.
  Node& Find(std::string_view name);

  INode* GetRootNode() override { return &Root(); }
  int GetSelNodeCount() override;
  INode* GetSelNode(int index) override;

 private:
  std::deque<Node> nodes_;
};

}  // namespace host
