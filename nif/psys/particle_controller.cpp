/*
 * Lists the stored fields of the older particle controller, its particle records and its modifier
 * chain for a FieldWalk. The controller walks its settings first, then the particle records, then
 * the link to the first modifier. Each modifier type adds its own fields to those of
 * AParticleModifier, which hold the chain together. The order of the calls is the stored order, so
 * fields whose meaning is unknown must stay in place to keep those after them aligned.
 */
#include "nif/psys/particle_controller.h"

#include "nif/core/field_walk.h"

namespace nif {

// Called for one particle. With three 4-byte floats in each vector, a record takes 12 + 12 + 3 * 4
// + 2 * 2 = 40 bytes.
void ParticleRecord::Fields(FieldWalk& f) {
  f.Field("Velocity", velocity);
  f.Field("Unknown Vector", unknown_vector);
  f.Field("Lifetime", lifetime);
  f.Field("Lifespan", lifespan);
  f.Field("Timestamp", timestamp);
  f.Field("Unknown Short", unknown_short);
  f.Field("Vertex ID", vertex_id);
}

void NiParticleSystemController::Fields(FieldWalk& f) {
  f.Field("Speed", speed);
  f.Field("Speed Random", speed_random);
  f.Field("Vertical Direction", vertical_direction);
  f.Field("Vertical Angle", vertical_angle);
  f.Field("Horizontal Direction", horizontal_direction);
  f.Field("Horizontal Angle", horizontal_angle);
  f.Field("Unknown Float 5", unknown_float_5);
  f.Field("Unknown Float 6", unknown_float_6);
  f.Field("Unknown Float 7", unknown_float_7);
  f.Field("Unknown Float 8", unknown_float_8);
  f.Field("Unknown Float 9", unknown_float_9);
  f.Field("Unknown Float 10", unknown_float_10);
  f.Field("Unknown Float 11", unknown_float_11);
  f.Field("Size", size);
  f.Field("Emit Start Time", emit_start_time);
  f.Field("Emit Stop Time", emit_stop_time);
  // A single byte among floats, so the values after it are not aligned to four bytes.
  f.Field("Unknown Byte", unknown_byte);
  f.Field("Emit Rate", emit_rate);
  f.Field("Lifetime", lifetime);
  f.Field("Lifetime Random", lifetime_random);
  f.Field("Emit Flags", emit_flags);
  f.Field("Start Random", start_random);
  f.Field("Emitter", emitter);
  // The question marks in this and the next four labels belong to the labels alone.
  f.Field("Unknown Short 2?", unknown_short_2);
  f.Field("Unknown Float 13?", unknown_float_13);
  f.Field("Unknown Int 1?", unknown_int_1);
  f.Field("Unknown Int 2?", unknown_int_2);
  f.Field("Unknown Short 3?", unknown_short_3);
  // The count and the records are walked apart because Num Valid is stored between them, which a
  // single List call could not express. The count is stored in 16 bits, so it can be at most
  // 65535.
  const ListCount particle_count = f.Count<std::uint16_t>("Num Particles", particles.size());
  // A value of its own, not derived from the vector: code that adds or removes particles has to
  // update it as well.
  f.Field("Num Valid", num_valid);
  // Uses the count from above and stores no second one.
  f.Records(particles, particle_count);
  f.Field("Unknown Link", unknown_link);
  // The head of the modifier chain; the rest is reached through each modifier's next link.
  f.Field("Particle Extra", particle_extra);
  f.Field("Unknown Link 2", unknown_link_2);
  f.Field("Trailer", trailer);
}

// These two links belong to each modifier of the chain, whatever its type.
void AParticleModifier::Fields(FieldWalk& f) {
  f.Field("Next Modifier", next_modifier);
  f.Field("Controller", controller);
}

void NiGravity::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Force", force);
  f.Field("Type", type);
  f.Field("Position", position);
  f.Field("Direction", direction);
}

void NiParticleBomb::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
  f.Field("Unknown Float 3", unknown_float_3);
  f.Field("Unknown Float 4", unknown_float_4);
  f.Field("Unknown Int 1", unknown_int_1);
  f.Field("Unknown Int 2", unknown_int_2);
  f.Field("Unknown Float 5", unknown_float_5);
  f.Field("Unknown Float 6", unknown_float_6);
  f.Field("Unknown Float 7", unknown_float_7);
  f.Field("Unknown Float 8", unknown_float_8);
  f.Field("Unknown Float 9", unknown_float_9);
  f.Field("Unknown Float 10", unknown_float_10);
}

void NiParticleColorModifier::Fields(FieldWalk& f) { f.Field("Color Data", color_data); }

void NiParticleGrowFade::Fields(FieldWalk& f) {
  f.Field("Grow", grow);
  f.Field("Fade", fade);
}

void NiParticleMeshModifier::Fields(FieldWalk& f) {
  // Entries are links to scene objects, so the meshes themselves are blocks stored elsewhere.
  f.List("Num Particle Meshes", "Particle Meshes", particle_meshes);
}

void NiParticleRotation::Fields(FieldWalk& f) {
  f.Field("Unknown Byte", unknown_byte);
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
  f.Field("Unknown Float 3", unknown_float_3);
  f.Field("Unknown Float 4", unknown_float_4);
}

void NiPlanarCollider::Fields(FieldWalk& f) {
  f.Field("Unknown Short", unknown_short, Since(k10_0_1_0));
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
  // Stored by this one version, between the second and the third float.
  f.Field("Unknown Short 2", unknown_short_2, Only(k4_2_2_0));
  f.Field("Unknown Float 3", unknown_float_3);
  f.Field("Unknown Float 4", unknown_float_4);
  f.Field("Unknown Float 5", unknown_float_5);
  f.Field("Unknown Float 6", unknown_float_6);
  f.Field("Unknown Float 7", unknown_float_7);
  f.Field("Unknown Float 8", unknown_float_8);
  f.Field("Unknown Float 9", unknown_float_9);
  f.Field("Unknown Float 10", unknown_float_10);
  f.Field("Unknown Float 11", unknown_float_11);
  f.Field("Unknown Float 12", unknown_float_12);
  f.Field("Unknown Float 13", unknown_float_13);
  f.Field("Unknown Float 14", unknown_float_14);
  f.Field("Unknown Float 15", unknown_float_15);
  f.Field("Unknown Float 16", unknown_float_16);
}

// Unlike in the planar collider, the short is stored for each version, right after the first
// float.
void NiSphericalCollider::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Short", unknown_short);
  f.Field("Unknown Float 2", unknown_float_2);
  f.Field("Unknown Float 3", unknown_float_3);
  f.Field("Unknown Float 4", unknown_float_4);
  f.Field("Unknown Float 5", unknown_float_5);
}

}  // namespace nif
