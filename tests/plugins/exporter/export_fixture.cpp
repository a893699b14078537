/*
 * Exports a host scene to a temporary file, reads it back, and gives the tests ways to compare the
 * two. A test first adds objects to the scene, then calls Export or ExportOutline, which set the
 * root that Block, Data and ExpectHostPlacement work on. Points are compared as text, because the
 * vertices are taken from the dump of a block.
 */
#include "tests/plugins/exporter/export_fixture.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <utility>

#include "plugins/exporter/export.h"
#include "plugins/exporter/host_values.h"

namespace exporter {
namespace {

// Depth first, starting with `root`.
std::vector<nif::NiNode*> Nodes(nif::NiNode& root) {
  std::vector<nif::NiNode*> nodes{&root};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // The children go right behind their parent in their own order, ahead of its later siblings,
    // which makes the order depth first. The loop uses an index because inserting may move the
    // elements.
    auto place = static_cast<std::ptrdiff_t>(i);
    for (const auto& child : nodes[i]->FetchChildren()) {
      if (const auto node = nif::BlockCast<nif::NiNode>(child))
        nodes.insert(nodes.begin() + ++place, node);
    }
  }
  return nodes;
}

// NOLINTNEXTLINE(misc-no-recursion): only shallow trees are outlined.
std::string Outline(const nif::NiNode& node) {
  // An exclamation mark stands for a collision object and a hash for a child that is no node. A
  // node named box with both reads as box(! #).
  std::string text = Dumped(node, "Collision Object").at(0) == "NULL" ? "" : "!";
  for (const auto& child : node.FetchChildren()) {
    if (!text.empty()) text += ' ';
    const auto below = nif::BlockCast<nif::NiNode>(child);
    text += below ? below->FetchName() + '(' + Outline(*below) + ')' : "#";
  }
  return text;
}

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

using FaceText = std::array<std::string, 3>;

// The same whichever corner comes first.
FaceText Canonical(FaceText face) {
  // Rotating keeps the winding: c, a, b becomes a, b, c, while the reversed face a, c, b stays
  // different.
  std::rotate(face.begin(), std::min_element(face.begin(), face.end()), face.end());
  return face;
}

std::string Text(const host::Point3& point) {
  std::ostringstream text;
  // Goes through the library's own printing so that the digits agree with those in a dump.
  nif::Print(text, ToVec3f(point));
  return WithoutSpaces(text.str());
}

}  // namespace

// The random number in the name keeps tests that run at the same time from sharing a file.
ExportTest::ExportTest()
    : path(std::filesystem::temp_directory_path() /
           ("export-test-" + std::to_string(std::random_device()()) + ".nif")) {}

ExportTest::~ExportTest() {
  // With an error code the removal does not throw for a file system error, and a test that wrote
  // no file ends quietly.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

void ExportTest::Export() {
  ExportToFile(scene, settings, path);
  root = nif::BlockCast<nif::NiNode>(nif::ReadBlockList(path).at(0));
}

// Leaves the root as it was, and returns a fixed text if nothing is thrown, so that a comparison
// with the expected message fails readably.
std::string ExportTest::ExportError() {
  try {
    ExportToFile(scene, settings, path);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

std::string ExportTest::ExportOutline() {
  Export();
  return Outline(*root);
}

host::Node& ExportTest::AddBox(host::Node& parent, std::string name,
                               const host::Matrix3& placement) {
  return scene.Add(parent, std::move(name), host::MakeBox(1, 2, 3), placement);
}

host::Node& ExportTest::AddMesh(std::string name, host::MeshData mesh) {
  return scene.Add(scene.Root(), std::move(name), host::MakeMeshObject(std::move(mesh)));
}

nif::NiNode& ExportTest::Block(std::string_view name) const {
  for (nif::NiNode* node : Nodes(*root)) {
    if (node->FetchName() == name) return *node;
  }
  throw std::out_of_range("The file has no node named " + std::string(name));
}

nif::NiTriBasedGeomData& ExportTest::Data(std::string_view name) const {
  // Expects the geometry to be the first child of the named node.
  return *nif::BlockCast<nif::NiTriBasedGeom>(Block(name).FetchChildren().at(0))->FetchData();
}

void ExportTest::ExpectHostPlacement() {
  for (const nif::NiNode* node : Nodes(*root)) {
    if (node == root) continue;
    const nif::Mat44f in_file = node->FetchWorldTransform();
    // Nodes are matched by name, so each one below the root needs a name that the host scene
    // knows.
    const host::Matrix3 in_host = scene.Find(node->FetchName()).GetObjTMAfterWSM(0);
    // The first three rows hold the axes and the last one the translation. The tolerance allows
    // for rounding along the chain of parents.
    for (std::size_t row = 0; row < 4; ++row) {
      const nif::Vec3f file_row(in_file[row][0], in_file[row][1], in_file[row][2]);
      EXPECT_LT((file_row - ToVec3f(in_host[row])).Length(), 1e-4F)
          << node->FetchName() << ", row " << row;
    }
  }
}

std::vector<std::string> Dumped(const nif::NiObject& block, std::string_view label) {
  std::vector<std::string> values;
  std::istringstream dump(block.DumpText(true));
  for (std::string line; std::getline(dump >> std::ws, line);) {
    // The label ends at a bracket or a colon, so the numbered entries of a list all match the bare
    // name of the list.
    if (line.substr(0, line.find_first_of("[:")) != label) continue;
    values.push_back(WithoutSpaces(line.substr(line.find(':') + 1)));
  }
  return values;
}

void ExpectFaces(const nif::NiTriBasedGeomData& data, const host::MeshData& mesh, bool reversed) {
  std::vector<FaceText> expected;
  for (const host::Face& face : mesh.faces) {
    // These are copies, so the swap, which reverses the winding, leaves the mesh alone.
    auto [a, b, c] = face.vertices;
    if (reversed) std::swap(a, c);
    expected.push_back(
        Canonical({Text(mesh.vertices[a]), Text(mesh.vertices[b]), Text(mesh.vertices[c])}));
  }

  std::vector<FaceText> drawn;
  const std::vector<std::string> points = Dumped(data, "Vertices");
  for (const auto& [a, b, c] : data.TriangleList()) {
    // Triangles with a repeated corner cover no area and only join strips, so they are left out.
    if (a != b && b != c && c != a)
      drawn.push_back(Canonical({points.at(a), points.at(b), points.at(c)}));
  }

  // The exporter may change the order of the faces, but a missing or doubled one still shows after
  // sorting.
  std::sort(expected.begin(), expected.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, expected);
}

}  // namespace exporter
