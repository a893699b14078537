/*
 * Lists the stored fields of rigid bodies, the phantom and the blending blocks for a FieldWalk.
 * The order of the calls is the order of the values in the file, so moving one changes the format.
 * A method names just what its own class adds and does not call that of its base.
 */
#include "nif/havok/bodies.h"

#include "nif/core/field_walk.h"

namespace nif {

void QuatfXYZW::Fields(FieldWalk& f) {
  f.Field("x", x);
  f.Field("y", y);
  f.Field("z", z);
  f.Field("w", w);
}

void bhkRigidBody::Fields(FieldWalk& f) {
  f.Field("Unknown Floats 1", unknown_floats_1_);
  f.Field("Unknown Shorts 1", unknown_shorts_1_);
  f.Field("Layer Copy?", layer_copy_);
  f.Field("Unknown Shorts 2", unknown_shorts_2_);
  f.Field("Translation", translation_);
  f.Field("Unknown Float 00", unknown_float_00_);
  // The quaternion has no name of its own in the walk; its four floats go in as separate fields, x
  // first and w last.
  rotation_.Fields(f);
  f.Field("Linear Velocity", linear_velocity_);
  f.Field("Unknown Float 01", unknown_float_01_);
  f.Field("Angular Velocity", angular_velocity_);
  f.Field("Unknown Float 02", unknown_float_02_);
  f.Field("Transform?", transform_);
  f.Field("Center", center_);
  f.Field("Unknown Float 03", unknown_float_03_);
  f.Field("Mass", mass_);
  f.Field("Linear Damping", linear_damping_);
  f.Field("Angular Damping", angular_damping_);
  f.Field("Friction", friction_);
  f.Field("Restitution", restitution_);
  f.Field("Max Linear Velocity", max_linear_velocity_);
  f.Field("Max Angular Velocity", max_angular_velocity_);
  f.Field("Pen Depth", pen_depth_);
  f.Field("Motion System?", motion_system_);
  f.Field("Unknown Byte 1", unknown_byte_1_);
  f.Field("Unknown Byte 2", unknown_byte_2_);
  f.Field("Quality Type", quality_type_);
  f.Field("Unknown Int 6", unknown_int_6_);
  f.Field("Unknown Int 7", unknown_int_7_);
  f.Field("Unknown Int 8", unknown_int_8_);
  f.List("Num Constraints", "Constraints", constraints_);
  // The file holds this number twice, before Unknown Int 7 and again after the constraints, while
  // the class keeps it once.
  f.Again(unknown_int_6_);
}

void bhkSimpleShapePhantom::Fields(FieldWalk& f) {
  f.Field("Unkown Floats", unknown_floats);
  f.Field("Unknown Floats 2", unknown_floats_2);
  f.Field("Unknown Float", unknown_float);
}

void bhkBlendCollisionObject::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
}

void bhkBlendController::Fields(FieldWalk& f) { f.Field("Unknown Int", unknown_int); }

}  // namespace nif
