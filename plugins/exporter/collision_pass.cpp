/*
 * Hangs a collision object with a rigid body on the NiNode of each node marked as a collision
 * mesh. The tree walk makes the NiNode and calls back into ExportCollision, which fills it. The
 * body takes its physics values from the node's user properties. The shape comes from the
 * parameters of a box, sphere or capsule, or else from welded strips of the mesh. New nodes are
 * appended under the context's root block, beside whatever an earlier pass has put there.
 */
#include "plugins/exporter/collision_pass.h"

#include <algorithm>
#include <cstdint>

#include "plugins/common/user_props.h"
#include "plugins/exporter/face_groups.h"
#include "plugins/exporter/geometry_data.h"
#include "plugins/exporter/host_values.h"
#include "plugins/exporter/node_tree.h"

namespace exporter {
namespace {

using host::INode;
using plugins::ValueOf;
using Shape = nif::BlockRef<nif::bhkSphereRepShape>;

bool IsMarked(INode& node) { return plugins::IsCollisionMesh(&node); }

// The set of nodes above a marked one is gathered once, before the walk. An unmarked group head in
// that set still gets a NiNode.
NodeTest SubtreeHasCollision(INode& root) { return HeadsGroupWith(IsMarked, root); }

// The id is first turned into an index of the parameter block. The value starts at 0, so a read
// that writes nothing gives 0.
float Parameter(host::Object& primitive, int id) {
  float value = 0;
  host::Interval valid;
  primitive.GetParamBlock()->GetValue(primitive.GetParamBlockIndex(id), kTime, value, valid);
  return value;
}

Shape MakeBoxShape(host::Object& box) {
  const nif::BlockRef shape = nif::MakeBlock<nif::bhkBoxShape>();
  shape->AssignDimensions({Parameter(box, host::kBoxWidth), Parameter(box, host::kBoxHeight),
                           Parameter(box, host::kBoxLength)});
  return shape;
}

Shape MakeSphereShape(host::Object& sphere) {
  const nif::BlockRef shape = nif::MakeBlock<nif::bhkSphereShape>();
  shape->AssignRadius(Parameter(sphere, host::kSphereRadius));
  return shape;
}

Shape MakeCapsuleShape(host::Object& capsule) {
  const float radius = Parameter(capsule, host::kCapsuleRadius);
  const float height = Parameter(capsule, host::kCapsuleHeight);

  // The points lie a radius in from the tips, and meet in a capsule too short for that. One of
  // negative height hangs below its origin.
  const float inset = std::max(-radius, std::min(radius, height / 2));

  const nif::BlockRef shape = nif::MakeBlock<nif::bhkCapsuleShape>();
  shape->AssignRadius(radius);
  shape->AssignRadius1(radius);
  shape->AssignRadius2(radius);
  // Radius 2 and height 10 give an inset of 2 and points at 2 and 8. Height 3 gives 1.5 for both,
  // and height -10 gives -2 and -8.
  shape->AssignFirstPoint({0, 0, inset});
  shape->AssignSecondPoint({0, 0, height - inset});
  return shape;
}

Shape MakeStripsShape(INode& node, const ExporterSettings& settings) {
  const auto faces = CollectCollisionFaces(node, settings);
  // Null is a valid result here: the caller then leaves the body without a shape.
  if (!faces) return nullptr;

  const nif::BlockRef shape = nif::MakeBlock<nif::bhkNiTriStripsShape>();
  shape->AssignNumStripsData(1);
  shape->AssignStripsData(0, MakeCollisionStripsData(node, *faces));
  shape->AssignUnknownInts2({0});
  return shape;
}

Shape MakeCollisionShape(INode& node, const ExporterSettings& settings) {
  host::Object* object = GeometryOf(node);
  if (object == nullptr) return nullptr;

  // The class is that of the evaluated object, so whatever does not evaluate to one of these three
  // primitives goes through the strips.
  const host::Class_ID id = object->ClassID();
  if (id == host::kBoxClass) return MakeBoxShape(*object);
  if (id == host::kSphereClass) return MakeSphereShape(*object);
  if (id == host::kCapsuleClass) return MakeCapsuleShape(*object);
  return MakeStripsShape(node, settings);
}

nif::BlockRef<nif::bhkRigidBody> MakeRigidBody(INode* node) {
  nif::BlockRef body = nif::MakeBlock<nif::bhkRigidBody>();
  // Read once and written to both fields, so that the two layers agree.
  const int layer = ValueOf(node, plugins::kLayer);
  body->AssignLayer(layer);
  body->AssignLayerCopy(layer);
  // This and the quality type are cast down to one byte, so the properties have to lie within 0 to
  // 255.
  body->AssignMotionSystem(static_cast<std::uint8_t>(ValueOf(node, plugins::kMotionSystem)));
  body->AssignQualityType(static_cast<std::uint8_t>(ValueOf(node, plugins::kQualityType)));
  body->AssignMass(ValueOf(node, plugins::kMass));
  body->AssignLinearDamping(ValueOf(node, plugins::kLinearDamping));
  body->AssignAngularDamping(ValueOf(node, plugins::kAngularDamping));
  body->AssignFriction(ValueOf(node, plugins::kFriction));
  body->AssignRestitution(ValueOf(node, plugins::kRestitution));
  body->AssignMaxLinearVelocity(ValueOf(node, plugins::kMaxLinearVelocity));
  body->AssignMaxAngularVelocity(ValueOf(node, plugins::kMaxAngularVelocity));
  body->AssignPenDepth(ValueOf(node, plugins::kPenetrationDepth));
  body->AssignCenter(ToVec3f(ValueOf(node, plugins::kCenter)));
  return body;
}

void ExportCollision(INode& node, nif::NiNode& block, const ExporterSettings& settings) {
  const auto body = MakeRigidBody(&node);
  // The Havok material belongs to the shape and is dropped when there is none, but the body and
  // the collision object are made either way.
  if (const Shape shape = MakeCollisionShape(node, settings)) {
    shape->AssignMaterial(ValueOf(&node, plugins::kHavokMaterial));
    body->AssignShape(shape);
  }

  const nif::BlockRef collision = nif::MakeBlock<nif::bhkCollisionObject>();
  collision->AssignBody(body);
  collision->AssignParent(&block);
  block.AssignCollisionObject(collision);
}

}  // namespace

void ExportCollisionTree(const ExportContext& context) {
  // The walk does not go below a skipped node, so a skip here would also lose the collision meshes
  // under a hidden or unselected parent.
  const auto skips_nothing = [](INode& /*node*/) { return false; };
  const auto export_collision = [&](INode& node, nif::NiNode& block) {
    ExportCollision(node, block, context.settings);
  };
  ExportTree(context, {skips_nothing, SubtreeHasCollision(*context.scene.GetRootNode()), IsMarked,
                       export_collision});
}

}  // namespace exporter
