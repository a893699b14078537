/*
 * Makes the triangle lists that the strip tests run on, and measures the strips made from them. A
 * list is flat, three indices to a triangle, and only the connections matter: positions serve to
 * build the irregular ball and are then dropped. The random generators start from their default
 * seed, so a failing mesh comes back on the next run. Index has 16 bits, which limits the size of
 * each mesh.
 */
#include "tests/strips/meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace strips::samples {
namespace {

using Point = std::array<double, 3>;
using Face = std::array<Index, 3>;

// Three normally distributed coordinates favour no direction, so scaling them to length 1 spreads
// the points evenly over the sphere.
std::vector<Point> PointsOnSphere(int count) {
  std::mt19937 random;
  std::normal_distribution<double> normal;
  std::vector<Point> points(count);
  for (Point& point : points) {
    const auto [x, y, z] = Point{normal(random), normal(random), normal(random)};
    const double length = std::hypot(x, y, z);
    point = {x / length, y / length, z / length};
  }
  return points;
}

// The sign of the volume spanned by the eye and the face tells the side. From the origin, the face
// (1,0,0), (0,1,0), (0,0,1) gives +1 and shows its back, so it is not seen. An eye in the plane of
// the face gives 0 and does not see it either.
bool Sees(std::span<const Point> points, Index eye, const Face& face) {
  const auto from_eye = [&](Index vertex) {
    const Point& p = points[vertex];
    return Point{p[0] - points[eye][0], p[1] - points[eye][1], p[2] - points[eye][2]};
  };
  const Point a = from_eye(face[0]);
  const Point b = from_eye(face[1]);
  const Point c = from_eye(face[2]);
  const double volume = a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                        a[2] * (b[0] * c[1] - b[1] * c[0]);
  return volume < 0;
}

Indices Flatten(std::span<const Face> faces) {
  Indices triangles;
  for (const Face& face : faces) triangles.insert(triangles.end(), face.begin(), face.end());
  return triangles;
}

}  // namespace

Indices Grid(int side) {
  // A row has side + 1 vertices. A single quad has the vertices 0 to 3 and gives {0, 1, 3} and {0,
  // 3, 2}, both with the same winding. A side of 255 is the most that fits an Index.
  const auto at = [&](int x, int y) { return static_cast<Index>(y * (side + 1) + x); };
  Indices triangles;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      triangles.insert(triangles.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1)});
      triangles.insert(triangles.end(), {at(x, y), at(x + 1, y + 1), at(x, y + 1)});
    }
  }
  return triangles;
}

Indices Patches(int side, int count) {
  const Indices patch = Grid(side);
  const auto vertex_count = (side + 1) * (side + 1);
  Indices triangles;
  for (int i = 0; i < count; ++i) {
    // Shifting by the vertex count keeps the squares apart: with side 2, the second one starts at
    // 9.
    for (const Index index : patch)
      triangles.push_back(static_cast<Index>(i * vertex_count + index));
  }
  return triangles;
}

Indices LooseTriangles(int count) {
  Indices triangles(3 * static_cast<std::size_t>(count));
  // Up to 21845 triangles get distinct indices; beyond that they would wrap.
  std::iota(triangles.begin(), triangles.end(), 0);
  return triangles;
}

// On a sphere that is the convex hull: each point replaces the faces it sees by a fan to their rim.
Indices IrregularBall(Index vertex_count) {
  const std::vector<Point> points = PointsOnSphere(vertex_count);
  // Two faces back to back form a flat but closed hull, so the fourth point already finds a face
  // to replace. Needs at least three vertices.
  std::vector<Face> hull = {{0, 1, 2}, {2, 1, 0}};
  for (Index eye = 3; eye < vertex_count; ++eye) {
    std::set<std::pair<Index, Index>> edges;
    std::erase_if(hull, [&](const Face& face) {
      if (!Sees(points, eye, face)) return false;
      edges.insert({{face[0], face[1]}, {face[1], face[2]}, {face[2], face[0]}});
      return true;
    });
    for (const auto& [from, to] : edges) {
      // An edge inside the hole was collected in both directions, once from each neighbour. Only a
      // rim edge lacks its reverse, and keeping its direction gives the new face the winding of
      // the old one. Each point adds two triangles in all, so 200 vertices give 396.
      if (!edges.contains({to, from})) hull.push_back({from, to, eye});
    }
  }
  return Flatten(hull);
}

Indices Shuffled(std::span<const Index> triangles) {
  std::mt19937 random;
  std::vector<Face> faces(triangles.size() / 3);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto face = triangles.subspan(3 * i, 3);
    // Rotating the corners changes where a triangle begins but not its winding.
    std::rotate_copy(face.begin(), face.begin() + static_cast<int>(random() % 3), face.end(),
                     faces[i].begin());
  }
  std::shuffle(faces.begin(), faces.end(), random);
  return Flatten(faces);
}

Quality Measure(std::span<const Index> strip, std::size_t cache_size) {
  std::deque<Index> cache;
  double misses = 0;
  for (const Index index : strip) {
    // A hit does not move the vertex in the queue, which is what makes the cache first in, first
    // out.
    if (std::find(cache.begin(), cache.end(), index) != cache.end()) continue;
    ++misses;
    cache.push_back(index);
    if (cache.size() > cache_size) cache.pop_front();
  }
  // The strip must draw at least one triangle, or this divides by zero. For 0 1 2 3, four indices
  // and four misses over two triangles give 2 and 2.
  const double triangle_count = static_cast<double>(Unstrip(strip).size()) / 3;
  return {static_cast<double>(strip.size()) / triangle_count, misses / triangle_count};
}

}  // namespace strips::samples
