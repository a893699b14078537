/*
 * Stores a mesh object's links to its data and skin, and its optional shader.
 */
#include "nif/scene/geometry.h"

#include <utility>

#include "nif/core/field_walk.h"

namespace nif {

void NiTriBasedGeom::Fields(FieldWalk& f) {
  f.Field("Data", data_);
  f.Field("Skin Instance", skin_);
  // Older files end with the skin.
  if (!f.Covers(Since(k10_0_1_0))) return;
  f.Field("Has Shader", has_shader_);
  f.When(has_shader_, [&] {
    f.Field("Shader Name", shader_name_);
    f.Field("Unknown Link", unknown_link_);
  });
}

// An empty name clears the flag, which then keeps both name and link out of the file.
void NiTriBasedGeom::AssignShaderName(std::string name) {
  shader_name_ = std::move(name);
  has_shader_ = !shader_name_.empty();
}

}  // namespace nif
