// Exports a scene, reads the file back, and tells what is in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/objects.h"
#include "host/scene/scene.h"
#include "nif/nif.h"
#include "plugins/exporter/settings.h"

namespace exporter {

class ExportTest : public testing::Test {
 protected:
  ExportTest();
  ~ExportTest() override;

  // Fills `root` from the file.
  void Export();

  // The message with which the export fails.
  std::string ExportError();

  // The file's tree, as "Parent(Child(#) Sibling(!))": # is a shape and ! a collision object.
  std::string ExportOutline();

  host::Node& AddBox(host::Node& parent, std::string name, const host::Matrix3& placement = {});
  host::Node& AddMesh(std::string name, host::MeshData mesh);

  // The file's first node of that name, and the data block of its first shape.
  nif::NiNode& Block(std::string_view name) const;
  nif::NiTriBasedGeomData& Data(std::string_view name) const;

  // Every node of the file stands where the host has its object.
  void ExpectHostPlacement();

  host::Scene scene;
  ExporterSettings settings;
  std::filesystem::path path;
  nif::BlockRef<nif::NiNode> root;
};

// The first block of that class that `start` leads to. Throws when there is none.
template <class T>
T& First(nif::NiObject& start) {
  const auto block = nif::BlockCast<T>(nif::FindFirstOfType(&start, T::StaticType()));
  if (!block) throw std::out_of_range("No such block below " + start.IdText());
  return *block;
}

// What the dump prints for a field, or for each element of a list, less its spaces. Most fields
// have no getter.
std::vector<std::string> Dumped(const nif::NiObject& block, std::string_view label);

// The block draws just these faces, in any order; `reversed` for the opposite winding.
void ExpectFaces(const nif::NiTriBasedGeomData& data, const host::MeshData& mesh,
                 bool reversed = false);

}  // namespace exporter
