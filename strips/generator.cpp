// Greedy strip growth under a model of the vertex cache. A strip starts beside what is done where
// the cache is warm, or, where nothing borders what is done, at a vertex with the fewest triangles.
// It grows across shared edges, and each step prefers vertices that are cached and vertices with
// few triangles left, so that it hugs the rim of what is done and leaves no islands. It ends before
// it has flushed the cache, which lets the next one run alongside it and use its vertices again.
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

// Looking no further than this for the next start keeps the time linear.
constexpr std::ptrdiff_t kStartCandidates = 96;
constexpr std::size_t kFreshCandidates = 96;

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

  // Whether `vertex` was last loaded after the first `loads`.
  bool LoadedSince(Index vertex, std::size_t loads) const {
    return expiry_[vertex] > loads + size_;
  }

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
    for (Edge edge = 0; edge < corners.size(); edge += 3) fresh_.push_back(edge);
  }

  std::vector<Indices> Run() {
    std::vector<Indices> strips;
    for (Edge start = ChooseStart(); start != kNoEdge; start = ChooseStart()) {
      strip_.clear();
      Grow(start);
      strips.push_back(strip_);
    }
    return strips;
  }

  Indices RunStitched() {
    for (Edge start = ChooseStart(); start != kNoEdge; start = ChooseStart()) Grow(start);
    return std::move(strip_);
  }

 private:
  Index From(Edge edge) const { return corners_[edge]; }
  Index To(Edge edge) const { return corners_[Next(edge)]; }
  Index Apex(Edge edge) const { return corners_[Previous(edge)]; }
  bool IsFree(Edge edge) const { return edge != kNoEdge && !taken_[edge / 3]; }

  // The fewest triangles left at a corner of the triangle of `edge`.
  std::uint32_t LeastPending(Edge edge) const {
    return std::min({pending_[From(edge)], pending_[To(edge)], pending_[Apex(edge)]});
  }

  std::size_t StartCost(Edge edge) const {
    return cache_.Misses(From(edge)) + cache_.Misses(To(edge)) + cache_.Misses(Apex(edge)) +
           LeastPending(edge);
  }

  // The cost of leaving a triangle across `exit`, which keeps `pivot` in the strip.
  std::size_t ExitCost(Edge exit, Index pivot, std::size_t extra = 0) const {
    const Edge entry = twins_[exit];
    if (!IsFree(entry)) return kImpossible;
    return kMissCost * cache_.Misses(Apex(entry)) + kPendingCost * pending_[pivot] + extra;
  }

  Edge ChooseStart() {
    const Edge beside = ChooseStartBeside();
    return beside != kNoEdge ? beside : ChooseFreshStart();
  }

  // The cheapest of the newest candidates on the rim, which is then cleared of those taken.
  Edge ChooseStartBeside() {
    while (!rim_.empty() && !IsFree(rim_.back())) rim_.pop_back();
    const auto oldest = rim_.end() - std::min(std::ssize(rim_), kStartCandidates);
    Edge best = kNoEdge;
    std::size_t best_cost = kImpossible;
    for (const Edge edge : std::span(oldest, rim_.end())) {
      if (!IsFree(edge)) continue;
      const std::size_t cost = StartCost(edge);
      if (cost > best_cost) continue;
      best = edge;
      best_cost = cost;
    }
    rim_.erase(std::remove_if(oldest, rim_.end(), [&](Edge edge) { return !IsFree(edge); }),
               rim_.end());
    return best;
  }

  // A strip that starts afresh leaves no island behind at a vertex with the fewest triangles. The
  // search goes round the triangles in the order given and resumes where it stopped, so that what
  // it passes over waits for the next round instead of being looked at again and again.
  Edge ChooseFreshStart() {
    while (true) {
      if (next_fresh_ == fresh_.size()) {
        std::erase_if(fresh_, [&](Edge edge) { return !IsFree(edge); });
        next_fresh_ = 0;
        if (fresh_.empty()) return kNoEdge;
      }
      const std::size_t end = std::min(fresh_.size(), next_fresh_ + kFreshCandidates);
      std::size_t best = end;
      std::uint32_t best_pending = std::numeric_limits<std::uint32_t>::max();
      for (std::size_t i = next_fresh_; i < end && best_pending > 1; ++i) {
        const Edge edge = fresh_[i];
        if (!IsFree(edge)) continue;
        const std::uint32_t pending = LeastPending(edge);
        if (pending >= best_pending) continue;
        best = i;
        best_pending = pending;
      }
      next_fresh_ = std::min(best + 1, end);
      if (best != end) return fresh_[best];
    }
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

  // Appends a strip to those in `strip_`, joined by two indices that draw nothing.
  void Grow(Edge start) {
    Take(start);
    const Edge exit = ChooseFirstExit(start);
    const std::size_t loads_at_begin = cache_.Loads();
    if (!strip_.empty()) {
      Emit(strip_.back());
      Emit(Apex(exit));
    }
    const std::size_t begin = strip_.size();
    for (const Index vertex : {Apex(exit), From(exit), To(exit)}) Emit(vertex);

    const std::size_t loads_before = cache_.Loads();
    for (Edge entry = twins_[exit]; IsFree(entry); entry = twins_[Advance(entry)]) {
      if (cache_.Misses(Apex(entry)) && cache_.Loads() - loads_before >= loads_per_strip_) break;
    }
    if (begin % 2 != 0) FitOddPlace(begin, loads_at_begin);
  }

  // At an odd place a strip would draw every triangle the other way round. Swapping the last two
  // corners of the first triangle mends that where the second triangle fits them too: in a strip of
  // at most two triangles, and in one that turned at once, whose turn it then saves. A strip of odd
  // length may run backwards instead, which costs the cache nothing if the strip uses no vertex
  // cached before it began. Any other strip takes one index more, which draws nothing.
  void FitOddPlace(std::size_t begin, std::size_t loads_at_begin) {
    const auto place = [&](std::size_t i) {
      return strip_.begin() + static_cast<std::ptrdiff_t>(i);
    };
    const std::size_t size = strip_.size() - begin;
    const auto uses_older = [&] {
      return std::any_of(place(begin), strip_.end(),
                         [&](Index vertex) { return !cache_.LoadedSince(vertex, loads_at_begin); });
    };
    if (size > 4 && strip_[begin + 3] == strip_[begin + 1]) {
      strip_.erase(place(begin + 3));
      std::swap(strip_[begin + 1], strip_[begin + 2]);
    } else if (size <= 4) {
      std::swap(strip_[begin + 1], strip_[begin + 2]);
    } else if (size % 2 != 0 && !uses_older()) {
      std::reverse(place(begin), strip_.end());
      strip_[begin - 1] = strip_[begin];
    } else {
      const Index first = strip_[begin];
      strip_.insert(place(begin), first);
    }
  }

  std::span<const Index> corners_;
  std::vector<Edge> twins_;
  std::vector<bool> taken_;             // By triangle.
  std::vector<std::uint32_t> pending_;  // By vertex: its triangles that are not taken yet.
  std::vector<Edge> rim_;               // The free neighbours of taken triangles, the newest last.
  // Every triangle that was free when last looked at, in the order given.
  std::vector<Edge> fresh_;
  std::size_t next_fresh_ = 0;
  VertexCache cache_;
  std::size_t loads_per_strip_;
  Indices strip_;  // The one that is growing, after any that it is stitched to.
};

// What `run` gives for the triangles that draw something, or nothing if none does.
template <class Result>
Result Generate(std::span<const Index> triangles, std::size_t cache_size,
                Result (Generator::*run)()) {
  const Indices corners = WithoutDegenerates(triangles);
  if (corners.empty()) return {};
  const std::size_t vertex_count = *std::max_element(corners.begin(), corners.end()) + 1;
  return (Generator(corners, vertex_count, cache_size).*run)();
}

}  // namespace

std::vector<Indices> MakeStrips(std::span<const Index> triangles, std::size_t cache_size) {
  return Generate(triangles, cache_size, &Generator::Run);
}

Indices MakeStitchedStrip(std::span<const Index> triangles, std::size_t cache_size) {
  return Generate(triangles, cache_size, &Generator::RunStitched);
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
