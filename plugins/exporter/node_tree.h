// The walk that both passes make: it copies a part of the host's tree as NiNodes.
#pragma once

#include <functional>

#include "plugins/exporter/context.h"

namespace exporter {

using NodeTest = std::function<bool(host::INode&)>;

struct TreePass {
  // Whether a node is left out, with everything below it.
  NodeTest skips;

  // Whether a node gets a block even without content.
  NodeTest keeps;

  // Whether a node has something for this pass, and how that is put on the node's block.
  NodeTest has_content;
  std::function<void(host::INode&, nif::NiNode&)> export_content;
};

// Tells whether a node is the head of a group with such content below it. The answers for the whole
// tree are found at once, since asking at each level would walk deep groups over and over.
NodeTest HeadsGroupWith(const NodeTest& has_content, host::INode& root);

// Adds NiNodes below the context's root, depth first and on bounded stack. Each is placed so that
// its world transform is the host's object transform.
void ExportTree(const ExportContext& context, const TreePass& pass);

}  // namespace exporter
