/*
 * Reads a host material and appends it to a shape as properties. Callers pick the sub-material
 * with FaceMaterial, then ExportMaterial writes the colors and ExportTexture the first bitmap, if
 * there is one. A null material passes through each step and ends as the default look without a
 * texture. The UV transform is taken from FindBitmapTexture as well, so coordinates and texture
 * come from the same map.
 */
#include "plugins/exporter/materials.h"

#include <cstddef>
#include <stdexcept>

#include "plugins/exporter/host_values.h"

namespace exporter {
namespace {

constexpr std::size_t kMaxTextureName = 259;
constexpr int kTextureSlotCount = 7;
constexpr int kBaseTextureSlot = 0;

// Starts as the look of faces without a material.
struct Look {
  std::string name = "default";
  host::Color ambient{0.588F, 0.588F, 0.588F};
  host::Color diffuse{1, 1, 1};
  host::Color specular{0.9F, 0.9F, 0.9F};
  host::Color emissive{0, 0, 0};
  float glossiness = 10;
};

Look LookOf(host::Mtl* material) {
  if (material == nullptr) return {};
  // Fills Look in the order of its fields, so a change to that order has to be made here too.
  return {material->GetName(),     material->GetAmbient(),        material->GetDiffuse(),
          material->GetSpecular(), material->GetSelfIllumColor(), material->GetShininess()};
}

std::string TextureName(host::Texmap& bitmap, const std::string& prefix) {
  host::CStr file;
  host::SplitPathFile(bitmap.GetMapName(), nullptr, &file);
  // Just the file name is kept from the host's path. Prefix "textures" and a map "maps\wall.dds"
  // give "textures\wall.dds"; an empty prefix adds no backslash.
  std::string name = prefix.empty() ? file : prefix + '\\' + file;
  // The prefix and the backslash count as well: 259 characters pass and 260 throw.
  if (name.size() > kMaxTextureName) {
    throw std::runtime_error("The texture name \"" + name + "\" is longer than " +
                             std::to_string(kMaxTextureName) + " characters.");
  }
  return name;
}

}  // namespace

host::Mtl* FaceMaterial(host::INode& node, int index) {
  host::Mtl* material = node.GetMtl();
  const int count = material != nullptr ? material->NumSubMtls() : 0;
  // Wraps as the face grouping does: index 5 of 3 sub-materials is number 2. A material without
  // sub-materials stands for itself.
  return count > 0 ? material->GetSubMtl(index % count) : material;
}

host::Texmap* FindBitmapTexture(host::Mtl* material) {
  if (material == nullptr) return nullptr;
  // Looks at the material's own slots alone, so a bitmap nested inside another map is not found.
  for (int slot = 0; slot < material->NumSubTexmaps(); ++slot) {
    host::Texmap* map = material->GetSubTexmap(slot);
    if (map != nullptr && map->ClassID() == host::kBitmapTextureClass) return map;
  }
  return nullptr;
}

void ExportMaterial(nif::NiAVObject& shape, host::Mtl* material) {
  const Look look = LookOf(material);
  const nif::BlockRef property = nif::MakeBlock<nif::NiMaterialProperty>();
  property->AssignName(look.name);
  property->AssignAmbientColor(ToColorRGB(look.ambient));
  property->AssignDiffuseColor(ToColorRGB(look.diffuse));
  property->AssignSpecularColor(ToColorRGB(look.specular));
  property->AssignEmissiveColor(ToColorRGB(look.emissive));
  property->AssignAlpha(1);
  property->AssignGlossiness(look.glossiness);
  shape.AppendProperty(property);
}

void ExportTexture(nif::NiAVObject& shape, host::Mtl* material, const std::string& prefix) {
  host::Texmap* bitmap = FindBitmapTexture(material);
  if (bitmap == nullptr) return;

  nif::TextureBinding binding;
  binding.source = nif::MakeBlock<nif::NiSourceTexture>();
  binding.source->AssignExternalTexture(TextureName(*bitmap, prefix), nullptr);

  const nif::BlockRef property = nif::MakeBlock<nif::NiTexturingProperty>();
  property->AssignApplyMode(nif::APPLY_MODULATE);
  // Makes room for seven slots, of which just the base one is filled.
  property->SetTextureCount(kTextureSlotCount);
  property->SetTexture(kBaseTextureSlot, binding);
  shape.AppendProperty(property);
}

}  // namespace exporter
