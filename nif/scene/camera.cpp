/*
 * Names the stored fields of a camera to the FieldWalk in file order, so the order of the calls is
 * the layout of the block.
 */
#include "nif/scene/camera.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiCamera::Fields(FieldWalk& f) {
  f.Field("Unknown Short", unknown_short, Since(k10_1_0_0));
  f.Field("Frustum Left", frustum_left);
  f.Field("Frustum Right", frustum_right);
  f.Field("Frustum Top", frustum_top);
  f.Field("Frustum Bottom", frustum_bottom);
  f.Field("Frustum Near", frustum_near);
  f.Field("Frustum Far", frustum_far);
  // Stands between frustum and viewport, so in files that have it a move would shift all that
  // follows.
  f.Field("Use Orthographic Projection", use_orthographic_projection, Since(k10_1_0_0));
  f.Field("Viewport Left", viewport_left);
  f.Field("Viewport Right", viewport_right);
  f.Field("Viewport Top", viewport_top);
  f.Field("Viewport Bottom", viewport_bottom);
  f.Field("LOD Adjust", lod_adjust);
  f.Field("Unknown Link?", unknown_link);
  f.Field("Unknown Int", unknown_int);
  f.Field("Unknown Int 2", unknown_int_2, Since(k4_2_1_0));
}

}  // namespace nif
