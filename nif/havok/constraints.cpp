/*
 * Lists the stored fields of the constraints in file order. The parameters of ragdolls and limited
 * hinges have their own methods, because the plain constraints and the malleable one store the
 * same layout.
 */
#include "nif/havok/constraints.h"

#include "nif/core/field_walk.h"

namespace nif {

void RagdollParams::Fields(FieldWalk& f) {
  f.Field("Pivot A", pivot_a);
  f.Field("Plane A", plane_a);
  f.Field("Twist A", twist_a);
  f.Field("Pivot B", pivot_b);
  f.Field("Plane B", plane_b);
  f.Field("Twist B", twist_b);
  f.Field("Cone Min Angle", cone_min_angle);
  f.Field("Plane Min Angle", plane_min_angle);
  f.Field("Plane Max Angle", plane_max_angle);
  f.Field("Twist Min Angle", twist_min_angle);
  f.Field("Twist Max Angle", twist_max_angle);
  f.Field("Max Friction", max_friction);
}

// Not symmetric as in a ragdoll: A has a pivot and three more tuples, B a pivot, an axle and the
// unknown vector.
void LimitedHingeParams::Fields(FieldWalk& f) {
  f.Field("Pivot A", pivot_a);
  f.Field("Axle A ?", axle_a);
  f.Field("Perp2AxleInA1", perp_2_axle_in_a1);
  f.Field("Perp2AxleInA2", perp_2_axle_in_a2);
  f.Field("Pivot B", pivot_b);
  f.Field("Axle B", axle_b);
  f.Field("Unknown Vector", unknown_vector);
  f.Field("Min Angle", min_angle);
  f.Field("Max Angle", max_angle);
  f.Field("Max Friction", max_friction);
}

void AbhkConstraint::Fields(FieldWalk& f) {
  f.List("Num Bodies", "Bodies", bodies);
  f.Field("Priority", priority);
}

// The parameters are no block and have no link; their fields lie directly in the constraint.
void AbhkRagdollConstraint::Fields(FieldWalk& f) { ragdoll.Fields(f); }

void bhkHingeConstraint::Fields(FieldWalk& f) { f.Field("Unknown Floats", unknown_floats); }

void bhkLimitedHingeConstraint::Fields(FieldWalk& f) { limited_hinge.Fields(f); }

void bhkPrismaticConstraint::Fields(FieldWalk& f) {
  f.Field("Unknown Vectors", unknown_vectors);
  f.Field("Unknown Floats 2", unknown_floats_2);
}

void bhkStiffSpringConstraint::Fields(FieldWalk& f) {
  f.Field("Unknown Floats", unknown_floats);
  f.Field("Unknown Float", unknown_float);
}

void bhkMalleableConstraint::Fields(FieldWalk& f) {
  // Must come before the conditions below, which test it.
  f.Field("Type", type);
  f.Field("Unknown Int 2", unknown_int_2);
  f.Field("Unknown Link 1", unknown_link_1);
  f.Field("Unknown Link 2", unknown_link_2);
  f.Field("Unknown Int 3", unknown_int_3);
  // At most one set goes into the file: type 7 stores the ragdoll, type 2 the limited hinge. With
  // any other type, such as the initial 0, Tau follows Unknown Int 3 at once.
  f.When(type == kRagdoll, [&] { ragdoll.Fields(f); });
  f.When(type == kLimitedHinge, [&] { limited_hinge.Fields(f); });
  f.Field("Tau", tau);
  f.Field("Damping", damping);
}

}  // namespace nif
