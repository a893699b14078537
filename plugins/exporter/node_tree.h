// The walk that both passes make: it copies a part of the host's tree as NiNodes.
#pragma once

#include <functional>

#include "plugins/exporter/context.h"

namespace exporter {

struct TreePass {
  // Whether a node is left out, with everything below it.
  std::function<bool(host::INode&)> skips;

  // Whether a node has something for this pass, and how that is put on the node's block.
  std::function<bool(host::INode&)> has_content;
  std::function<void(host::INode&, nif::NiNode&)> export_content;
};

// Adds NiNodes below the context's root, depth first: one for each node that has content, and one
// for each head of a group that has content below it, be that skipped or not. Each is placed so
// that its world transform is the host's object transform.
//
// The time is linear in the number of nodes, and the stack does not grow with their depth.
void ExportTree(const ExportContext& context, const TreePass& pass);

}  // namespace exporter
