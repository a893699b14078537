// The scene that the stand-in host starts with.
#pragma once

#include "host/scene/scene.h"

namespace host {

// A box that is not marked as a collision mesh: the node to try the panel on.
inline constexpr char kUnmarkedSampleNode[] = "Crate";

// Adds these below the root:
//
//   Hut                    a group, moved and turned
//     Walls                a textured mesh with two materials and a pivot offset
//       Left Wing          a mesh with vertex colours
//       Right Wing         the same mesh, mirrored
//     Walls Collision      a box
//   Ball Collision         a sphere
//   Post Collision         a capsule, hidden
//   Ramp Collision         a mesh
//   Crate
void BuildSampleScene(Scene& scene);

}  // namespace host
