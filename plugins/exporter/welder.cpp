#include "plugins/exporter/welder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace exporter {
namespace {

using FloatLimits = std::numeric_limits<float>;

constexpr std::size_t kFirstBucketCount = 16;
constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
constexpr double kThresholdsPerCell = 4;

// How far a match can lie, in cells: one threshold, and ample room for rounding. Far enough out for
// the rounding to be more than this, floats are so sparse that only equal ones match.
constexpr double kReach = 1.01 / kThresholdsPerCell;

// The cells on one axis that can hold a match, the coordinate's own first. They are numbered in
// doubles because no integer holds a huge coordinate over a tiny threshold.
class AxisCells {
 public:
  AxisCells(float coordinate, double cells_per_unit) {
    // The half keeps 0, where many vertices lie, away from a border.
    const double place = coordinate * cells_per_unit + 0.5;
    if (std::isnan(place)) return;  // An infinite threshold has the one cell 0.

    const double own = std::floor(place);
    const double inset = place - own;
    cells_ = {own, inset < kReach ? own - 1 : inset > 1 - kReach ? own + 1 : own};
  }

  double Own() const { return cells_[0]; }
  const double* begin() const { return cells_.data(); }
  const double* end() const { return cells_.data() + (cells_[0] == cells_[1] ? 1 : 2); }

 private:
  std::array<double, 2> cells_{};
};

// Round numbers differ only in their high bits, and buckets go by the low ones: hence the folds.
std::uint64_t Mix(std::uint64_t hash, double value) {
  hash ^= std::bit_cast<std::uint64_t>(value + 0.0);  // The sum makes -0 hash as 0.
  hash = (hash ^ (hash >> 32)) * kGoldenRatio;
  return hash ^ (hash >> 32);
}

std::uint64_t HashAttributes(const Vertex& v) {
  std::uint64_t hash = 0;
  for (const float value :
       {v.normal.x, v.normal.y, v.normal.z, v.uv.u, v.uv.v, v.color.r, v.color.g, v.color.b}) {
    hash = hash * kGoldenRatio + std::bit_cast<std::uint32_t>(value + 0.0F);
  }
  return hash;
}

std::uint64_t Key(std::uint64_t attributes, double x, double y, double z) {
  return Mix(Mix(Mix(attributes, x), y), z);
}

}  // namespace

Welder::Welder(float threshold)
    : threshold_(threshold),
      cells_per_unit_(1 / (kThresholdsPerCell * std::max(threshold, FloatLimits::denorm_min()))),
      buckets_(kFirstBucketCount, kNone) {}

std::size_t Welder::AddWeldedVertex(const Vertex& vertex) {
  // What does not match itself matches nothing, and would only lengthen a chain. The exception is
  // an infinite coordinate, which is within an infinite threshold of every other.
  if (!Matches(vertex, vertex) && threshold_ != FloatLimits::infinity()) return Append(vertex);

  const std::uint64_t attributes = HashAttributes(vertex);
  const AxisCells xs(vertex.position.x, cells_per_unit_);
  const AxisCells ys(vertex.position.y, cells_per_unit_);
  const AxisCells zs(vertex.position.z, cells_per_unit_);

  std::size_t first = kNone;
  for (const double x : xs) {
    for (const double y : ys) {
      for (const double z : zs)
        first = std::min(first, FirstMatch(Key(attributes, x, y, z), vertex));
    }
  }
  if (first != kNone) return first;

  Insert(Key(attributes, xs.Own(), ys.Own(), zs.Own()), vertices_.size());
  return Append(vertex);
}

bool Welder::Matches(const Vertex& a, const Vertex& b) const {
  const nif::Vec3f gap = a.position - b.position;
  return std::abs(gap.x) <= threshold_ && std::abs(gap.y) <= threshold_ &&
         std::abs(gap.z) <= threshold_ && a.normal == b.normal && a.uv == b.uv &&
         a.color == b.color;
}

std::size_t Welder::FirstMatch(std::uint64_t key, const Vertex& vertex) const {
  // A chain runs from the newest vertex to the oldest.
  std::size_t first = kNone;
  for (std::size_t i = buckets_[key & (buckets_.size() - 1)]; i != kNone; i = entries_[i].next) {
    const Entry& entry = entries_[i];
    if (entry.key == key && Matches(vertices_[entry.vertex], vertex)) first = entry.vertex;
  }
  return first;
}

std::size_t Welder::Append(const Vertex& vertex) {
  vertices_.push_back(vertex);
  return vertices_.size() - 1;
}

void Welder::Insert(std::uint64_t key, std::size_t vertex) {
  if (4 * entries_.size() == buckets_.size()) {
    buckets_.assign(2 * buckets_.size(), kNone);
    for (std::size_t i = 0; i < entries_.size(); ++i) Link(i);
  }
  entries_.push_back({key, vertex, kNone});
  Link(entries_.size() - 1);
}

void Welder::Link(std::size_t entry) {
  std::size_t& head = buckets_[entries_[entry].key & (buckets_.size() - 1)];
  entries_[entry].next = std::exchange(head, entry);
}

}  // namespace exporter
