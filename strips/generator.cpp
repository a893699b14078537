// Strips grow greedily across shared edges while a model of the vertex cache looks on. Each choice
// prefers vertices that are cached and vertices with few triangles left, so a strip hugs the rim of
// what is done and leaves no islands. It ends before it has flushed the cache, which lets the next
// one run alongside it and use its vertices again.
#include "strips/generator.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace strips {
namespace {

// A position in the triangle list. It stands for the edge from that corner to the next.
using Edge = std::uint32_t;
constexpr Edge kNoEdge = std::numeric_limits<Edge>::max();

// The weights were tuned on grids and irregular meshes together; only their proportions matter.
constexpr std::size_t kMissCost = 10;
constexpr std::size_t kTurnCost = 6;
constexpr std::size_t kPendingCost = 3;
constexpr std::size_t kImpossible = std::numeric_limits<std::size_t>::max();

// Looking no further back than this for the next start keeps the time linear.
constexpr std::ptrdiff_t kStartCandidates = 96;

// How much of the cache one strip may replace.
constexpr std::size_t kLoadPercent = 80;

Edge Next(Edge edge) { return edge % 3 == 2 ? edge - 2 : edge + 1; }
Edge Previous(Edge edge) { return edge % 3 == 0 ? edge + 2 : edge - 1; }

bool IsDegenerate(Index a, Index b, Index c) { return a == b || b == c || c == a; }

Indices WithoutDegenerates(std::span<const Index> triangles) {
  Indices kept;
  kept.reserve(triangles.size());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (IsDegenerate(triangles[i], triangles[i + 1], triangles[i + 2])) continue;
    kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
  }
  return kept;
}

// For each edge, one that joins the same vertices the other way round, or kNoEdge. Where more than
// two triangles meet, some stay unpaired, which only ends a strip early.
std::vector<Edge> PairEdges(std::span<const Index> corners, std::size_t vertex_count) {
  // Chaining the edges by their lower vertex brings twins together without a sort or a search.
  std::vector<Edge> first(vertex_count, kNoEdge);
  std::vector<Edge> following(corners.size());
  for (Edge edge = 0; edge < corners.size(); ++edge) {
    following[edge] = std::exchange(first[std::min(corners[edge], corners[Next(edge)])], edge);
  }

  std::vector<Edge> twins(corners.size(), kNoEdge);
  std::vector<Edge> waiting(vertex_count, kNoEdge);  // By the higher vertex.
  for (const Edge head : first) {
    for (Edge edge = head; edge != kNoEdge; edge = following[edge]) {
      const Index from = corners[edge];
      const Index to = corners[Next(edge)];
      Edge& other = waiting[std::max(from, to)];
      if (other != kNoEdge && corners[other] == to && corners[Next(other)] == from) {
        twins[edge] = other;
        twins[other] = edge;
        other = kNoEdge;
      } else {
        other = edge;
      }
    }
  }
  return twins;
}

// A first-in-first-out cache holds a vertex until `size` others have been loaded after it.
class VertexCache {
 public:
  VertexCache(std::size_t size, std::size_t vertex_count) : size_(size), expiry_(vertex_count) {}

  std::size_t Loads() const { return loads_; }
  bool Misses(Index vertex) const { return expiry_[vertex] <= loads_; }

  void Use(Index vertex) {
    if (Misses(vertex)) expiry_[vertex] = ++loads_ + size_;
  }

 private:
  std::size_t size_;
  std::size_t loads_ = 0;
  std::vector<std::size_t> expiry_;
};

class Generator {
 public:
  // `corners` holds no degenerate triangle and must outlive the generator.
  Generator(std::span<const Index> corners, std::size_t vertex_count, std::size_t cache_size)
      : corners_(corners),
        twins_(PairEdges(corners, vertex_count)),
        taken_(corners.size() / 3),
        pending_(vertex_count),
        cache_(cache_size, vertex_count),
        loads_per_strip_(cache_size * kLoadPercent / 100) {
    for (const Index vertex : corners) ++pending_[vertex];
    for (auto end = static_cast<Edge>(corners.size()); end > 0; end -= 3) rim_.push_back(end - 3);
  }

  std::vector<Indices> Run() {
    std::vector<Indices> strips;
    for (Edge start = ChooseStart(); start != kNoEdge; start = ChooseStart()) {
      strips.push_back(Grow(start));
    }
    return strips;
  }

 private:
  Index From(Edge edge) const { return corners_[edge]; }
  Index To(Edge edge) const { return corners_[Next(edge)]; }
  Index Apex(Edge edge) const { return corners_[Previous(edge)]; }
  bool IsFree(Edge edge) const { return edge != kNoEdge && !taken_[edge / 3]; }

  std::size_t StartCost(Edge edge) const {
    const Index a = From(edge);
    const Index b = To(edge);
    const Index c = Apex(edge);
    return cache_.Misses(a) + cache_.Misses(b) + cache_.Misses(c) +
           std::min({pending_[a], pending_[b], pending_[c]});
  }

  // The cost of leaving a triangle across `exit`, which keeps `pivot` in the strip.
  std::size_t ExitCost(Edge exit, Index pivot, std::size_t extra = 0) const {
    const Edge entry = twins_[exit];
    if (!IsFree(entry)) return kImpossible;
    return kMissCost * cache_.Misses(Apex(entry)) + kPendingCost * pending_[pivot] + extra;
  }

  Edge ChooseStart() {
    while (!rim_.empty() && !IsFree(rim_.back())) rim_.pop_back();
    const auto oldest = rim_.end() - std::min(std::ssize(rim_), kStartCandidates);
    Edge best = kNoEdge;
    std::size_t best_cost = kImpossible;
    for (const Edge edge : std::span(oldest, rim_.end())) {
      if (!IsFree(edge) || StartCost(edge) > best_cost) continue;
      best = edge;
      best_cost = StartCost(edge);
    }
    rim_.erase(std::remove_if(oldest, rim_.end(), [&](Edge edge) { return !IsFree(edge); }),
               rim_.end());
    return best;
  }

  Edge ChooseFirstExit(Edge start) const {
    const auto cost = [&](Edge exit) {
      return ExitCost(exit, pending_[From(exit)] < pending_[To(exit)] ? From(exit) : To(exit));
    };
    return std::min({start, Next(start), Previous(start)},
                    [&](Edge a, Edge b) { return cost(a) < cost(b); });
  }

  void Take(Edge entry) {
    taken_[entry / 3] = true;
    for (const Edge edge : {entry, Next(entry), Previous(entry)}) {
      --pending_[From(edge)];
      if (IsFree(twins_[edge])) rim_.push_back(twins_[edge]);
    }
  }

  void Emit(Index vertex) {
    strip_.push_back(vertex);
    cache_.Use(vertex);
  }

  // Adds the triangle of `entry`, which joins the last two indices, and returns the edge to leave
  // it by. Strips alternate left and right; to turn the same way twice costs a repeated index.
  Edge Advance(Edge entry) {
    Take(entry);
    const Index older = strip_[strip_.size() - 2];
    const Index newer = strip_.back();
    const Edge straight = To(entry) == newer ? Next(entry) : Previous(entry);
    const Edge turning = To(entry) == newer ? Previous(entry) : Next(entry);
    const bool turn = ExitCost(turning, older, kTurnCost) < ExitCost(straight, newer);
    if (turn) Emit(older);
    Emit(Apex(entry));
    return turn ? turning : straight;
  }

  Indices Grow(Edge start) {
    Take(start);
    Edge exit = ChooseFirstExit(start);
    strip_.clear();
    for (const Index vertex : {Apex(exit), From(exit), To(exit)}) Emit(vertex);

    const std::size_t loads_before = cache_.Loads();
    for (Edge entry = twins_[exit]; IsFree(entry); entry = twins_[Advance(entry)]) {
      if (cache_.Misses(Apex(entry)) && cache_.Loads() - loads_before >= loads_per_strip_) break;
    }
    return strip_;
  }

  std::span<const Index> corners_;
  std::vector<Edge> twins_;
  std::vector<bool> taken_;             // By triangle.
  std::vector<std::uint32_t> pending_;  // By vertex: its triangles that are not taken yet.
  // Where a strip may start: every triangle, and on top of them the neighbours of the taken ones.
  std::vector<Edge> rim_;
  VertexCache cache_;
  std::size_t loads_per_strip_;
  Indices strip_;  // The one that is growing.
};

}  // namespace

std::vector<Indices> MakeStrips(std::span<const Index> triangles, std::size_t cache_size) {
  const Indices corners = WithoutDegenerates(triangles);
  if (corners.empty()) return {};
  const std::size_t vertex_count = *std::max_element(corners.begin(), corners.end()) + 1;
  return Generator(corners, vertex_count, cache_size).Run();
}

Indices Stitch(std::span<const Indices> strips) {
  Indices joined;
  for (const Indices& strip : strips) {
    if (!joined.empty()) {
      joined.insert(joined.end(), {joined.back(), strip.front()});
      // A strip keeps its winding only if it begins at an even position.
      if (joined.size() % 2 != 0) joined.push_back(strip.front());
    }
    joined.insert(joined.end(), strip.begin(), strip.end());
  }
  return joined;
}

Indices Unstrip(std::span<const Index> strip) {
  Indices triangles;
  for (std::size_t i = 0; i + 2 < strip.size(); ++i) {
    if (IsDegenerate(strip[i], strip[i + 1], strip[i + 2])) continue;
    const std::size_t odd = i % 2;
    triangles.insert(triangles.end(), {strip[i + odd], strip[i + 1 - odd], strip[i + 2]});
  }
  return triangles;
}

}  // namespace strips
