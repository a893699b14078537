/*
 * Builds the whole block tree in memory and writes it last. ExportToFile makes the root block, and
 * ExportScene adds the fixed extra data, the visible nodes and, if the settings ask for them, the
 * collision nodes. Both passes append to that one root through the shared context. An exception
 * from either pass ends the export before WriteBlockTree is given the path.
 */
#include "plugins/exporter/export.h"

#include <cstdint>

#include "plugins/exporter/collision_pass.h"
#include "plugins/exporter/context.h"
#include "plugins/exporter/node_pass.h"

namespace exporter {
namespace {

constexpr nif::NifVersion kFileVersion = nif::k20_0_0_5;
constexpr std::uint32_t kUserVersion = 11;

// From this version on, extra data goes in a list and not in a chain.
constexpr nif::NifVersion kExtraDataListVersion = nif::k10_0_1_0;

constexpr std::uint32_t kBsxFlags = 2;
constexpr char kUserPropBuffer[] =
    "Ellasticity = 0.300000\r\n"
    "Friction = 0.300000\r\n"
    "Unyielding = 0\r\n"
    "Proxy_Geometry = <None>\r\n"
    "Use_Display_Proxy = 0\r\n"
    "Display_Children = 1\r\n"
    "Disable_Collisions = 0\r\n"
    "Inactive = 0\r\n"
    "Display_Proxy = <None>\r\n"
    "Mass = 0.000000\r\n"
    "Simulation_Geometry = 2\r\n"
    "Collision_Groups = 589825\r\n";

void AddFixedExtraData(nif::NiNode& root) {
  const nif::BlockRef flags = nif::MakeBlock<nif::BSXFlags>();
  flags->AssignName("BSX");
  flags->AssignFlags(kBsxFlags);
  root.InsertExtraData(flags, kExtraDataListVersion);

  const nif::BlockRef buffer = nif::MakeBlock<nif::NiStringExtraData>();
  buffer->AssignName("UPB");
  buffer->AssignStringData(kUserPropBuffer);
  root.InsertExtraData(buffer, kExtraDataListVersion);
}

void ExportScene(const ExportContext& context) {
  AddFixedExtraData(*context.root);
  // Runs first, so the visible nodes stand before the collision nodes among the root's children.
  ExportNodeTree(context);
  if (context.settings.exportCollision) ExportCollisionTree(context);
}

}  // namespace

void ExportToFile(host::IScene& scene, const ExporterSettings& settings,
                  const std::filesystem::path& path) {
  const ExportContext context{scene, settings, nif::MakeBlock<nif::NiNode>()};
  ExportScene(context);
  nif::WriteBlockTree(path, context.root, kFileVersion, kUserVersion);
}

}  // namespace exporter
