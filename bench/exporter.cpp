// The welder against a linear search, and a whole export at two sizes.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/suite.h"
#include "host/scene/objects.h"
#include "host/scene/scene.h"
#include "plugins/exporter/export.h"
#include "plugins/exporter/welder.h"
#include "tests/plugins/exporter/linear_welder.h"
#include "tests/strips/meshes.h"

namespace bench {
namespace {

// Terrain makes 129 x 129 = 16,641 vertices at this size, and two triangles to a quad give 98,304
// corners to weld.
constexpr int kWeldSide = 128;
constexpr int kExportSide = 100;  // 20,000 triangles

// Smooth, textured, rolling ground of `side` x `side` quads.
host::MeshData Terrain(int side) {
  host::MeshData mesh;
  // A row of `side` quads has `side` + 1 vertices, hence the `<=`. Vertex row * (side + 1) +
  // column ends up at (column, row).
  for (int row = 0; row <= side; ++row) {
    for (int column = 0; column <= side; ++column) {
      const auto x = static_cast<float>(column);
      const auto y = static_cast<float>(row);
      mesh.vertices.push_back({x, y, std::sin(x / 7) * std::cos(y / 5)});
      // Pushed in step with the positions, so one index serves both arrays. The texture faces
      // below and CornersOf depend on that.
      mesh.texture_vertices.push_back({x / 16, y / 16, 0});
    }
  }
  const strips::Indices grid = strips::samples::Grid(side);
  for (std::size_t i = 0; i < grid.size(); i += 3) {
    const host::Corners corners = {grid[i], grid[i + 1], grid[i + 2]};
    mesh.faces.push_back({.vertices = corners, .smoothing_group = 1});
    mesh.texture_faces.push_back(corners);
  }
  return mesh;
}

// Writes out three corners for each face and shares none. The normal is the same everywhere, so
// the copies of one vertex are equal in every part and can be welded. Texture vertices are looked
// up by the position's index, which holds for meshes from Terrain but not for a mesh with its own
// texture faces.
std::vector<exporter::Vertex> CornersOf(const host::MeshData& mesh) {
  std::vector<exporter::Vertex> corners;
  for (const host::Face& face : mesh.faces) {
    for (const std::uint32_t vertex : face.vertices) {
      const host::Point3& p = mesh.vertices[vertex];
      const host::Point3& t = mesh.texture_vertices[vertex];
      corners.push_back({{p.x, p.y, p.z}, {0, 0, 1}, {t.x, t.y}, {}});
    }
  }
  return corners;
}

template <class Welder>
std::vector<std::size_t> Weld(const std::vector<exporter::Vertex>& corners) {
  Welder welder(exporter::ExporterSettings().weldThreshold);
  std::vector<std::size_t> indices;
  indices.reserve(corners.size());
  for (const exporter::Vertex& corner : corners) indices.push_back(welder.AddWeldedVertex(corner));
  return indices;
}

void AddWeld(Suite& suite) {
  const std::vector<exporter::Vertex> corners = CornersOf(Terrain(kWeldSide));
  // The captures copy the corners, because the work runs in Suite::Run, long after this function
  // has returned.
  const auto hashed = [=] { return Weld<exporter::Welder>(corners); };
  const auto linear = [=] { return Weld<exporter::LinearWelder>(corners); };
  Require(hashed() == linear(), "the welder agrees with the linear search");
  // The slower search is the numerator: 100 ms against 2 ms gives 50, which just meets the target.
  suite.AtLeast(
      "weld a grid: times faster than the linear search",
      Ratio(suite.Time("weld a grid, linear search", linear), suite.Time("weld a grid", hashed)),
      50);
}

// An export together with the file it wrote, which goes when this does.
class ExportedFile {
 public:
  explicit ExportedFile(host::Scene& scene) { exporter::ExportToFile(scene, {}, path_); }
  // A copy would delete the file a second time. TimeExport can still return one by value, since it
  // is built in place.
  ExportedFile(const ExportedFile&) = delete;
  ExportedFile& operator=(const ExportedFile&) = delete;
  ~ExportedFile() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

 private:
  std::filesystem::path path_ = std::filesystem::path(NIF_BENCH_DIRECTORY) / "export.nif";
};

Figure TimeExport(Suite& suite, int node_count) {
  // Suite::Time copies its work for each repetition. Through the shared pointer these copies share
  // one scene instead of duplicating its meshes.
  const auto scene = std::make_shared<host::Scene>();
  for (int i = 0; i < node_count; ++i) {
    scene->Add(scene->Root(), "Terrain", host::MakeMeshObject(Terrain(kExportSide)));
  }
  // The returned ExportedFile is destroyed while the clock is paused, so deleting the file is not
  // timed.
  return suite.Time("export " + std::to_string(node_count) + " nodes of 20,000 triangles",
                    [scene] { return ExportedFile(*scene); });
}

}  // namespace

void AddExporterTargets(Suite& suite) {
  AddWeld(suite);
  // Ten times the triangles may take at most twelve times as long, which leaves 20 percent over
  // linear growth.
  suite.AtMost("export: 1,000,000 triangles / 100,000",
               Ratio(TimeExport(suite, 50), TimeExport(suite, 5)), 12);
}

}  // namespace bench
