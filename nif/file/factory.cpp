/*
 * Turns the type name that a file stores into a new block of that class. The first lookup builds a
 * map from names to creating functions out of four lists of classes, and from then on every caller
 * shares that map unchanged. CreateBlockByName searches it for one name and calls the creator. The
 * file reader searches the map itself and keeps the creators for the types in a header's table, so
 * that many blocks of one type need just one search.
 */
#include "nif/file/factory.h"

#include "nif/anim/controllers.h"
#include "nif/anim/interpolators.h"
#include "nif/anim/keyed_data.h"
#include "nif/anim/morph.h"
#include "nif/anim/node_controllers.h"
#include "nif/anim/sequences.h"
#include "nif/anim/splines.h"
#include "nif/anim/string_palette.h"
#include "nif/havok/base.h"
#include "nif/havok/bodies.h"
#include "nif/havok/composite_shapes.h"
#include "nif/havok/constraints.h"
#include "nif/havok/shapes.h"
#include "nif/psys/controllers.h"
#include "nif/psys/emitters.h"
#include "nif/psys/modifiers.h"
#include "nif/psys/particle_controller.h"
#include "nif/psys/particles.h"
#include "nif/psys/system.h"
#include "nif/scene/av_object.h"
#include "nif/scene/camera.h"
#include "nif/scene/collision.h"
#include "nif/scene/effects.h"
#include "nif/scene/extra_data.h"
#include "nif/scene/geometry.h"
#include "nif/scene/geometry_data.h"
#include "nif/scene/lod.h"
#include "nif/scene/node.h"
#include "nif/scene/object_net.h"
#include "nif/scene/pixels.h"
#include "nif/scene/properties.h"
#include "nif/scene/skin.h"
#include "nif/scene/skin_partition.h"
#include "nif/scene/textures.h"
#include "nif/scene/widgets.h"

namespace nif {
namespace {

// Gives each class a creator with the one signature that BlockCreator asks for, so that a plain
// function pointer can stand in the map. The result is a raw pointer, which the caller of a
// creator must put into a BlockRef.
template <class C>
NiObject* Make() {
  return MakeBlock<C>();
}

// Expands to one pair of name and creator for each class. The keys are views and not copies, so
// the characters behind a type name must live as long as the map. A name that is already in the
// map keeps its creator: two classes under one name would leave one of them out of reach, with no
// error.
template <class... Classes>
void Register(BlockCreatorMap& map) {
  map.insert({{Classes::StaticType().NameView(), Make<Classes>}...});
}

// One list for each family.
BlockCreatorMap AllCreators() {
  BlockCreatorMap map;
  // Order plays no part, within a list or between lists, since lookup goes by hash. The key is the
  // name that StaticType gives, not the spelling here, and it must equal the name in the files. A
  // new class needs its header above and one entry in any of the lists.
  Register<AvoidNode, BSBound, BSFurnitureMarker, BSXFlags, FxButton, FxRadioButton, FxWidget,
           NiAlphaProperty, NiAmbientLight, NiBillboardNode, NiBinaryExtraData, NiBooleanExtraData,
           NiBSAnimationNode, NiBSParticleNode, NiCamera, NiCollisionData, NiColorExtraData,
           NiDirectionalLight, NiDitherProperty, NiFloatExtraData, NiFloatsExtraData, NiFogProperty,
           NiIntegerExtraData, NiIntegersExtraData, NiLODNode, NiMaterialProperty, NiNode,
           NiPalette, NiPixelData, NiPointLight, NiRangeLODData, NiScreenLODData, NiShadeProperty,
           NiSkinData, NiSkinInstance, NiSkinPartition, NiSourceTexture, NiSpecularProperty,
           NiSpotLight, NiStencilProperty, NiStringExtraData, NiStringsExtraData, NiTextureEffect,
           NiTexturingProperty, NiTriShape, NiTriShapeData, NiTriStrips, NiTriStripsData,
           NiVectorExtraData, NiVertexColorProperty, NiVertWeightsExtraData, NiWireframeProperty,
           NiZBufferProperty, RootCollisionNode>(map);
  Register<bhkBlendCollisionObject, bhkBlendController, bhkBoxShape, bhkCapsuleShape,
           bhkCollisionObject, bhkConvexTransformShape, bhkConvexVerticesShape, bhkHingeConstraint,
           bhkLimitedHingeConstraint, bhkListShape, bhkMalleableConstraint, bhkMoppBvTreeShape,
           bhkMultiSphereShape, bhkNiTriStripsShape, bhkPackedNiTriStripsShape,
           bhkPrismaticConstraint, bhkRagdollConstraint, bhkRigidBody, bhkRigidBodyT,
           bhkSimpleShapePhantom, bhkSPCollisionObject, bhkSphereShape, bhkStiffSpringConstraint,
           bhkTransformShape, hkPackedNiTriStripsData>(map);
  Register<BSKeyframeController, NiAlphaController, NiBlendBoolInterpolator,
           NiBlendFloatInterpolator, NiBlendPoint3Interpolator, NiBlendTransformInterpolator,
           NiBoneLODController, NiBoolData, NiBoolInterpolator, NiBoolTimelineInterpolator,
           NiBSBoneLODController, NiBSplineBasisData, NiBSplineCompFloatInterpolator,
           NiBSplineCompPoint3Interpolator, NiBSplineCompTransformInterpolator, NiBSplineData,
           NiColorData, NiControllerManager, NiControllerSequence, NiDefaultAVObjectPalette,
           NiFlipController, NiFloatData, NiFloatExtraDataController, NiFloatInterpolator,
           NiGeomMorpherController, NiKeyframeController, NiKeyframeData, NiLightColorController,
           NiLightDimmerController, NiLookAtController, NiLookAtInterpolator,
           NiMaterialColorController, NiMorphData, NiMultiTargetTransformController,
           NiPathController, NiPathInterpolator, NiPoint3Interpolator, NiPosData,
           NiSequenceStreamHelper, NiStringPalette, NiTextKeyExtraData,
           NiTextureTransformController, NiTransformController, NiTransformData,
           NiTransformInterpolator, NiUVController, NiUVData, NiVisController, NiVisData>(map);
  Register<BSParentVelocityModifier, BSPSysArrayEmitter, NiAutoNormalParticles,
           NiAutoNormalParticlesData, NiBSPArrayController, NiGravity, NiMeshParticleSystem,
           NiMeshPSysData, NiParticleBomb, NiParticleColorModifier, NiParticleGrowFade,
           NiParticleMeshes, NiParticleMeshesData, NiParticleMeshModifier, NiParticleRotation,
           NiParticles, NiParticlesData, NiParticleSystem, NiParticleSystemController,
           NiPlanarCollider, NiPSysAgeDeathModifier, NiPSysBombModifier, NiPSysBoundUpdateModifier,
           NiPSysBoxEmitter, NiPSysColliderManager, NiPSysColorModifier, NiPSysCylinderEmitter,
           NiPSysData, NiPSysDragModifier, NiPSysEmitterCtlr, NiPSysEmitterCtlrData,
           NiPSysEmitterDeclinationCtlr, NiPSysEmitterDeclinationVarCtlr,
           NiPSysEmitterInitialRadiusCtlr, NiPSysEmitterLifeSpanCtlr, NiPSysEmitterSpeedCtlr,
           NiPSysGravityModifier, NiPSysGravityStrengthCtlr, NiPSysGrowFadeModifier,
           NiPSysMeshEmitter, NiPSysMeshUpdateModifier, NiPSysModifierActiveCtlr,
           NiPSysPlanarCollider, NiPSysPositionModifier, NiPSysResetOnLoopCtlr,
           NiPSysRotationModifier, NiPSysSpawnModifier, NiPSysSphereEmitter, NiPSysUpdateCtlr,
           NiRotatingParticles, NiRotatingParticlesData, NiSphericalCollider>(map);
  return map;
}

}  // namespace

const BlockCreatorMap& RegisterBlockCreators() {
  // A local static is built once, and threads that arrive meanwhile wait until it is ready. Later
  // calls only read the const map, so they need no lock. If building throws, the next call tries
  // again.
  static const BlockCreatorMap creators = AllCreators();
  return creators;
}

// Matches the whole name, letter case included. An unknown name throws nothing here, unlike in the
// reader, so the caller must test the result before using it.
BlockRef<NiObject> CreateBlockByName(std::string_view type_name) {
  const BlockCreatorMap& creators = RegisterBlockCreators();
  const auto found = creators.find(type_name);
  // The creator runs only for a name that was found, and the return puts its raw pointer into a
  // BlockRef at once.
  return found != creators.end() ? found->second() : nullptr;
}

}  // namespace nif
