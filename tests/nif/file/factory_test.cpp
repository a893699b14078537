/*
 * Checks the class tree, the creation of blocks by name and the values that new blocks start with.
 * One hand-written table maps the types to their parents, and the first two tests walk it, so it
 * has to agree with both the type records and the registered creators. The defaults test goes
 * through the creators instead and reads each new block's dump, where anything that is not zero or
 * empty must be listed.
 */
#include <algorithm>
#include <map>
#include <set>

#include "tests/nif/support.h"

namespace nif {
namespace {

using Parents = std::map<const BlockType*, const BlockType*>;

// Maps each child to the one parent by expanding the pack into one map entry per child. The keys
// are addresses of the static type records, so lookups and comparisons go by identity and not by
// name.
template <class Parent, class... Children>
Parents Family() {
  return {{&Children::StaticType(), &Parent::StaticType()}...};
}

Parents AllParents() {
  // The order of the families does not matter, as each entry stands on its own. A new class needs
  // an entry under its direct parent, not under a more distant ancestor: the tree test would
  // otherwise find it deriving from a class that its listed parent does not derive from. The array
  // cannot be const, because merging moves the entries out of it.
  Parents families[] = {
      Family<NiObject, AKeyedData, AParticleModifier, bhkRefObject, NiBSplineBasisData,
             NiBSplineData, NiCollisionData, NiCollisionObject, NiControllerSequence,
             NiDefaultAVObjectPalette, NiExtraData, NiInterpolator, NiMorphData, NiObjectNET,
             NiPalette, NiPixelData, NiPSysEmitterCtlrData, NiPSysModifier, NiPSysPlanarCollider,
             NiRangeLODData, NiScreenLODData, NiSkinData, NiSkinInstance, NiSkinPartition,
             NiStringPalette, NiTimeController, NiTriBasedGeomData, NiUVData>(),
      Family<AKeyedData, NiBoolData, NiColorData, NiFloatData, NiKeyframeData, NiPosData,
             NiVisData>(),
      Family<NiKeyframeData, NiTransformData>(),
      Family<AParticleModifier, NiGravity, NiParticleBomb, NiParticleColorModifier,
             NiParticleGrowFade, NiParticleMeshModifier, NiParticleRotation, NiPlanarCollider,
             NiSphericalCollider>(),
      Family<bhkRefObject, bhkSerializable>(),
      Family<bhkSerializable, AbhkConstraint, bhkShape>(),
      Family<AbhkConstraint, AbhkRagdollConstraint, bhkHingeConstraint, bhkLimitedHingeConstraint,
             bhkMalleableConstraint, bhkPrismaticConstraint, bhkStiffSpringConstraint>(),
      Family<AbhkRagdollConstraint, bhkRagdollConstraint>(),
      Family<bhkShape, AbhkShapeCollection, bhkMoppBvTreeShape, bhkSphereRepShape,
             bhkWorldObject>(),
      Family<AbhkShapeCollection, bhkListShape, bhkPackedNiTriStripsShape,
             hkPackedNiTriStripsData>(),
      Family<bhkSphereRepShape, bhkConvexShape, bhkConvexVerticesShape, bhkMultiSphereShape,
             bhkNiTriStripsShape>(),
      Family<bhkConvexShape, bhkBoxShape, bhkCapsuleShape, bhkSphereShape>(),
      Family<bhkWorldObject, bhkEntity>(),
      Family<bhkEntity, bhkRigidBody, bhkSimpleShapePhantom, bhkTransformShape>(),
      Family<bhkRigidBody, bhkRigidBodyT>(),
      Family<bhkTransformShape, bhkConvexTransformShape>(),
      Family<NiCollisionObject, bhkBlendCollisionObject, bhkCollisionObject,
             bhkSPCollisionObject>(),
      Family<NiExtraData, BSBound, BSFurnitureMarker, BSXFlags, NiBinaryExtraData,
             NiBooleanExtraData, NiColorExtraData, NiFloatExtraData, NiFloatsExtraData,
             NiIntegerExtraData, NiIntegersExtraData, NiStringExtraData, NiStringsExtraData,
             NiTextKeyExtraData, NiVectorExtraData, NiVertWeightsExtraData>(),
      Family<NiInterpolator, NiBlendInterpolator, NiBoolInterpolator, NiBoolTimelineInterpolator,
             NiBSplineInterpolator, NiFloatInterpolator, NiLookAtInterpolator, NiPoint3Interpolator,
             NiTransformInterpolator>(),
      Family<NiBlendInterpolator, NiBlendBoolInterpolator, NiBlendFloatInterpolator,
             NiBlendPoint3Interpolator, NiBlendTransformInterpolator, NiPathInterpolator>(),
      Family<NiBSplineInterpolator, NiBSplineCompFloatInterpolator, NiBSplineCompPoint3Interpolator,
             NiBSplineCompTransformInterpolator>(),
      Family<NiObjectNET, NiAVObject, NiProperty, NiSequenceStreamHelper, NiSourceTexture>(),
      Family<NiAVObject, NiCamera, NiDynamicEffect, NiNode, NiTriBasedGeom>(),
      Family<NiDynamicEffect, NiLight, NiTextureEffect>(),
      Family<NiLight, NiAmbientLight, NiDirectionalLight, NiPointLight>(),
      Family<NiPointLight, NiSpotLight>(),
      Family<NiNode, AvoidNode, FxWidget, NiBillboardNode, NiBSAnimationNode, NiBSParticleNode,
             NiLODNode, RootCollisionNode>(),
      Family<FxWidget, FxButton, FxRadioButton>(),
      Family<NiTriBasedGeom, NiParticles, NiTriShape, NiTriStrips>(),
      Family<NiParticles, NiAutoNormalParticles, NiParticleMeshes, NiParticleSystem,
             NiRotatingParticles>(),
      Family<NiParticleSystem, NiMeshParticleSystem>(),
      Family<NiProperty, NiAlphaProperty, NiDitherProperty, NiFogProperty, NiMaterialProperty,
             NiShadeProperty, NiSpecularProperty, NiStencilProperty, NiTexturingProperty,
             NiVertexColorProperty, NiWireframeProperty, NiZBufferProperty>(),
      Family<NiPSysModifier, BSParentVelocityModifier, NiPSysAgeDeathModifier, NiPSysBombModifier,
             NiPSysBoundUpdateModifier, NiPSysColliderManager, NiPSysColorModifier,
             NiPSysDragModifier, NiPSysEmitter, NiPSysGravityModifier, NiPSysGrowFadeModifier,
             NiPSysMeshUpdateModifier, NiPSysPositionModifier, NiPSysRotationModifier,
             NiPSysSpawnModifier>(),
      Family<NiPSysEmitter, NiPSysMeshEmitter, NiPSysVolumeEmitter>(),
      Family<NiPSysVolumeEmitter, BSPSysArrayEmitter, NiPSysBoxEmitter, NiPSysCylinderEmitter,
             NiPSysSphereEmitter>(),
      Family<NiTimeController, ABoneLODController, bhkBlendController, NiControllerManager,
             NiFloatExtraDataController, NiGeomMorpherController, NiKeyframeController,
             NiLightColorController, NiLightDimmerController, NiLookAtController,
             NiMultiTargetTransformController, NiParticleSystemController, NiPathController,
             NiPSysResetOnLoopCtlr, NiPSysUpdateCtlr, NiSingleInterpolatorController,
             NiUVController>(),
      Family<ABoneLODController, NiBoneLODController, NiBSBoneLODController>(),
      Family<NiKeyframeController, BSKeyframeController>(),
      Family<NiParticleSystemController, NiBSPArrayController>(),
      Family<NiSingleInterpolatorController, APSysCtlr, NiAlphaController, NiFlipController,
             NiMaterialColorController, NiTextureTransformController, NiTransformController,
             NiVisController>(),
      Family<APSysCtlr, NiPSysEmitterCtlr, NiPSysEmitterDeclinationCtlr,
             NiPSysEmitterDeclinationVarCtlr, NiPSysEmitterInitialRadiusCtlr,
             NiPSysEmitterLifeSpanCtlr, NiPSysEmitterSpeedCtlr, NiPSysGravityStrengthCtlr,
             NiPSysModifierActiveCtlr>(),
      Family<NiTriBasedGeomData, APSysData, NiAutoNormalParticlesData, NiTriShapeData,
             NiTriStripsData>(),
      Family<APSysData, NiMeshPSysData, NiPSysData>(),
      Family<NiAutoNormalParticlesData, NiParticlesData>(),
      Family<NiParticlesData, NiParticleMeshesData, NiRotatingParticlesData>(),
  };
  // The root has no parent, and the null marks where the walk upwards ends.
  Parents parents{{&NiObject::StaticType(), nullptr}};
  // merge skips a key that is already present, so a class listed under two parents would keep the
  // first.
  for (Parents& family : families) parents.merge(family);
  return parents;
}

TEST(Factory, EveryClassStandsBelowItsParent) {
  const Parents parents = AllParents();
  // The size guards the table itself, since a class left out of it would simply not be compared
  // below. It has to be raised together with the table.
  EXPECT_EQ(parents.size(), 213);
  for (const auto& [type, parent] : parents) {
    for (const auto& [other, unused] : parents) {
      // A type must derive from another exactly when they are the same or its parent derives from
      // it. As the parent is checked in the same loop, this one step covers chains of any length.
      // NiSpotLight, for example, derives from NiLight through NiPointLight, but not from NiNode,
      // since none of its ancestors does. The root has a null parent and may derive from itself
      // alone.
      EXPECT_EQ(type->DerivesFrom(*other),
                type == other || (parent != nullptr && parent->DerivesFrom(*other)))
          << type->Name() << ' ' << other->Name();
    }
  }
}

TEST(Factory, CreatesEveryClassButTheAbstractOnes) {
  // These 33 classes are in the tree but have no creator, so asking for them by name gives null.
  // The other 180 of the 213 must be creatable. A class that gains or loses its creator has to
  // move in or out of this set, and the creator count below changes with it.
  const std::set<std::string> abstract{"AbhkConstraint",
                                       "AbhkRagdollConstraint",
                                       "AbhkShapeCollection",
                                       "ABoneLODController",
                                       "AKeyedData",
                                       "AParticleModifier",
                                       "APSysCtlr",
                                       "APSysData",
                                       "bhkConvexShape",
                                       "bhkEntity",
                                       "bhkRefObject",
                                       "bhkSerializable",
                                       "bhkShape",
                                       "bhkSphereRepShape",
                                       "bhkWorldObject",
                                       "NiAVObject",
                                       "NiBlendInterpolator",
                                       "NiBSplineInterpolator",
                                       "NiCollisionObject",
                                       "NiDynamicEffect",
                                       "NiExtraData",
                                       "NiInterpolator",
                                       "NiLight",
                                       "NiObject",
                                       "NiObjectNET",
                                       "NiProperty",
                                       "NiPSysEmitter",
                                       "NiPSysModifier",
                                       "NiPSysVolumeEmitter",
                                       "NiSingleInterpolatorController",
                                       "NiTimeController",
                                       "NiTriBasedGeom",
                                       "NiTriBasedGeomData"};
  for (const auto& [type, parent] : AllParents()) {
    const BlockRef<NiObject> block = CreateBlockByName(type->Name());
    // The created block must report exactly the type asked for, so a creator registered under the
    // wrong name fails even when it builds a related class. A null block becomes a null type,
    // which lets one comparison serve both outcomes.
    EXPECT_EQ(block ? &block->TypeOf() : nullptr, abstract.contains(type->Name()) ? nullptr : type)
        << type->Name();
  }
  // The loop asks only for names from the table, so the count is what catches a creator registered
  // for a class outside it.
  EXPECT_EQ(RegisterBlockCreators().size(), 180);
  // Names are matched with their case; the same letters as NiNode in lower case find nothing.
  EXPECT_FALSE(CreateBlockByName("ninode"));
}

// The lines of a new block's dump that show anything but zero, null, no text or the identity.
std::vector<std::string> Defaults(const NiObject& block) {
  std::vector<std::string> lines;
  // The dump is verbose because a short one cuts long lists, and a default beyond the cut would go
  // unseen.
  std::istringstream dump(block.DumpText(true));
  for (std::string line; std::getline(dump, line);) {
    // Values follow a colon and two spaces. Lines without that mark are skipped whatever they
    // hold, which includes matrix rows in the form PrintMat22f gives them, on lines of their own.
    const std::size_t colon = line.find(":  ");
    if (colon == std::string::npos || line.ends_with("NULL")) continue;
    // A value counts as zero when it consists of nothing but zeros, spaces, punctuation and the
    // letters R, G, B and A. A line ending in ":  0" is therefore dropped, while "  Scale:  1" is
    // kept because of the 1 and loses its indent of two spaces to match the table.
    if (line.find_first_not_of(" 0,:()[]{}RGBA", colon) != std::string::npos)
      lines.push_back(line.substr(2));
  }
  return lines;
}

TEST(Factory, NewBlocksAreZeroButForTheseDefaults) {
  // A row holds for its class and all classes derived from it, so the NiAVObject row also covers
  // NiNode and the lights. The lines must stand in the order of the dump, since whole vectors are
  // compared.
  const std::pair<const BlockType&, std::vector<std::string>> defaults[] = {
      {NiAVObject::StaticType(), {"Scale:  1"}},
      {NiAlphaProperty::StaticType(), {"Flags:  237"}},
      {NiZBufferProperty::StaticType(), {"Flags:  3", "Function:  3"}},
      {NiStencilProperty::StaticType(), {"Stencil Mask:  4294967295"}},
      {NiVertexColorProperty::StaticType(),
       {"Vertex Mode:  VERT_MODE_SRC_IGNORE", "Lighting Mode:  LIGHT_MODE_EMISSIVE"}},
      {NiTexturingProperty::StaticType(), {"Apply Mode:  APPLY_MODULATE", "Texture Count:  7"}},
      {NiPixelData::StaticType(), {"Pixel Format:  PX_FMT_RGB8"}},
      {NiSourceTexture::StaticType(),
       {"Use External:  1", "Pixel Layout:  PIX_LAY_DEFAULT", "Use Mipmaps:  MIP_FMT_DEFAULT",
        "Alpha Format:  ALPHA_DEFAULT", "Unknown Byte 2:  1"}},
      {bhkRigidBody::StaticType(), {"Max Angular Velocity:  31.4159"}},
      {AbhkConstraint::StaticType(), {"Priority:  1"}},
      {bhkNiTriStripsShape::StaticType(),
       {"Unknown Float 1:  0.1", "Unknown Int 1:  4898400", "Unknown Int 2:  1",
        "Scale:  (     1,     1,     1)"}},
      {bhkPackedNiTriStripsShape::StaticType(), {"Scale:  1"}},
      {NiControllerSequence::StaticType(), {"Weight:  1"}},
      {NiPSysGravityModifier::StaticType(), {"Turbulence Scale:  1"}},
  };
  for (const auto& [name, creator] : RegisterBlockCreators()) {
    const BlockRef<NiObject> block = creator();
    // The first matching row wins and rows are not combined. A derived class with more defaults
    // than its base would need a row of its own, above that of the base and repeating the base's
    // lines.
    const auto* row = std::find_if(std::begin(defaults), std::end(defaults),
                                   [&](const auto& entry) { return block->IsKindOf(entry.first); });
    // A block without a row must show no line at all, so a new nonzero default in any creatable
    // class fails here until it is listed.
    EXPECT_EQ(Defaults(*block),
              row != std::end(defaults) ? row->second : std::vector<std::string>())
        << name;
  }
  // The dump rounds the velocity to 31.4159, so the stored bits are checked as well: 0x41FB53D1 is
  // the exact float behind that text.
  EXPECT_THAT(FieldBytes(*New<bhkRigidBody>()), HasSubstr(Bytes(0x41FB53D1)));
  // NiPosData has no row above, so its dump does not reveal this nonzero starting value and it is
  // asked for directly.
  EXPECT_EQ(New<NiPosData>()->FetchInterpolation(), LINEAR_KEY);
}

}  // namespace
}  // namespace nif
