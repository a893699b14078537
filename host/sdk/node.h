// The host's scene: a tree of nodes, some of them selected.
#pragma once

#include "host/sdk/material.h"
#include "host/sdk/math.h"
#include "host/sdk/object.h"
#include "host/sdk/types.h"

namespace host {

class INode {
 public:
  virtual ~INode() = default;

  virtual const char* GetName() = 0;
  virtual int NumberOfChildren() = 0;
  virtual INode* GetChildNode(int index) = 0;

  // From the object's space to the world: the pivot offset, and then the node's transform.
  virtual Matrix3 GetObjTMAfterWSM(TimeValue time) = 0;

  // The transform of the parent node, without its pivot offset.
  virtual Matrix3 GetParentTM(TimeValue time) = 0;

  virtual ObjectState EvalWorldState(TimeValue time) = 0;
  virtual Mtl* GetMtl() = 0;

  virtual bool IsHidden() = 0;
  virtual bool Selected() = 0;
  virtual bool IsGroupHead() = 0;

  // User properties are text. A getter returns false, and leaves `value` alone, when the key is
  // missing or when it wants a number and the text is none.
  virtual bool GetUserPropString(const CStr& key, CStr& value) = 0;
  virtual bool GetUserPropInt(const CStr& key, int& value) = 0;
  virtual bool GetUserPropFloat(const CStr& key, float& value) = 0;
  virtual void SetUserPropString(const CStr& key, const CStr& value) = 0;
  virtual void SetUserPropInt(const CStr& key, int value) = 0;
  virtual void SetUserPropFloat(const CStr& key, float value) = 0;
};

// The side of the host's interface that needs no window.
class IScene {
 public:
  virtual ~IScene() = default;

  virtual INode* GetRootNode() = 0;
  virtual int GetSelNodeCount() = 0;
  virtual INode* GetSelNode(int index) = 0;
};

}  // namespace host
