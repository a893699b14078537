// Writing and reading whole files, against cereal's binary archive.
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/peer.h"
#include "bench/suite.h"
#include "nif/nif.h"

namespace bench {
namespace {

constexpr int kMeshes = 32;
constexpr std::size_t kVertices = 30'000;
constexpr std::size_t kTriangles = 2 * kVertices;
// Eight children to a node keep the trees shallow: 100,000 nodes reach six levels below the root.
constexpr std::size_t kChildrenPerNode = 8;

using Root = nif::BlockRef<nif::NiObject>;

// A stream buffer over bytes that are already there, so that it never allocates.
class Memory final : public std::streambuf {
 public:
  // The string must outlive the buffer and keep its size. Writing and reading both start at the
  // first byte, so a new Memory is also a rewind. Nothing here handles overflow, so a write past
  // the end fails the stream instead of growing the string.
  explicit Memory(std::string& bytes) {
    char* const end = bytes.data() + bytes.size();
    setp(bytes.data(), end);
    setg(bytes.data(), bytes.data(), end);
  }
};

// For a Root this overload is preferred to the template below, being an equally good match that is
// not a template. That lets BytesOf and TimeFile treat both libraries alike.
void Save(std::ostream& out, const Root& root) {
  nif::WriteBlockTreeToStream(out, root, nif::k20_0_0_5, 11);
}

void Load(std::istream& in, Root& root) { root = nif::ReadBlockTreeFromStream(in); }

template <class PeerScene>
void Save(std::ostream& out, const PeerScene& scene) {
  cereal::BinaryOutputArchive{out}(scene);
}

template <class PeerScene>
void Load(std::istream& in, PeerScene& scene) {
  cereal::BinaryInputArchive{in}(scene);
}

template <class Scene>
std::string BytesOf(const Scene& scene) {
  std::ostringstream out;
  Save(out, scene);
  return out.str();
}

struct Times {
  Figure write;
  Figure read;
};

template <class Scene>
Times TimeFile(Suite& suite, const std::string& name, Scene scene) {
  // Must come before the scene is moved into `write`. It also gives that work a buffer of exactly
  // the size it will fill.
  std::string bytes = BytesOf(scene);
  // Each copy of the work gets its own bytes to write over, while the scene is shared and not
  // copied.
  const auto write = [bytes, shared = std::make_shared<Scene>(std::move(scene))]() mutable {
    Memory memory(bytes);
    std::ostream out(&memory);
    Save(out, *shared);
    return bytes.data();
  };
  auto read = [bytes]() mutable {
    Memory memory(bytes);
    std::istream in(&memory);
    Scene loaded;
    Load(in, loaded);
    // Handing the scene back leaves its destruction to Suite::Time, which does that off the clock.
    return loaded;
  };
  // Compares by writing the loaded scene again, so neither library's scenes need an equality
  // operator.
  Require(BytesOf(read()) == bytes, name + " read back as they were written");
  return {suite.Time("write " + name, write), suite.Time("read " + name, read)};
}

void AtMost(Suite& suite, const std::string& what, const Times& times, const Times& base,
            double limit) {
  suite.AtMost("write " + what, Ratio(times.write, base.write), limit);
  suite.AtMost("read " + what, Ratio(times.read, base.read), limit);
}

std::vector<peer::Mesh> PeerMeshes() {
  // Each pair in braces is a count and the value to repeat: 32 equal meshes, each with 30,000
  // vertices and 60,000 triangles.
  return {kMeshes,
          {.vertices = {kVertices, {1, 2, 3}},
           .normals = {kVertices, {0, 0, 1}},
           .colors = {kVertices, {1, 1, 1, 1}},
           .uvs = {kVertices, {0, 1}},
           .triangles = {kTriangles, {0, 1, 2}}}};
}

Root OurMeshes() {
  const nif::BlockRef root = nif::MakeBlock<nif::NiNode>();
  // Filled from the peer's own arrays, so that both sides store the same data.
  for (const peer::Mesh& mesh : PeerMeshes()) {
    const nif::BlockRef data = nif::MakeBlock<nif::NiTriShapeData>();
    data->AssignVertices(mesh.vertices);
    data->AssignNormals(mesh.normals);
    data->AssignVertexColors(mesh.colors);
    data->ResizeUVSets(1);
    data->AssignUVSet(0, mesh.uvs);
    data->AssignTriangles(mesh.triangles);
    const nif::BlockRef shape = nif::MakeBlock<nif::NiTriShape>();
    shape->AssignData(data);
    root->AppendChild(shape);
  }
  return root;
}

std::string NodeName(std::size_t number) { return "Node " + std::to_string(number); }
// Nodes 1 to 8 get parent 0, and node 9 gets (9 - 1) / 8 = 1. Node 0 must not be passed, as the
// unsigned subtraction would wrap.
std::size_t ParentOf(std::size_t number) { return (number - 1) / kChildrenPerNode; }

Root OurNodes(std::size_t count) {
  std::vector<nif::BlockRef<nif::NiNode>> nodes(count);
  for (std::size_t i = 0; i < count; ++i) {
    nodes[i] = nif::MakeBlock<nif::NiNode>();
    nodes[i]->AssignName(NodeName(i));
    // A parent's number is lower than its child's, so the parent has already been made.
    if (i != 0) nodes[ParentOf(i)]->AppendChild(nodes[i]);
  }
  // The root's links keep the rest of the tree alive once the vector is gone.
  return nodes.front();
}

peer::Link PeerNodes(std::size_t count) {
  std::vector<std::shared_ptr<peer::Node>> nodes(count);
  for (std::size_t i = 0; i < count; ++i) {
    nodes[i] = std::make_shared<peer::Node>();
    nodes[i]->name = NodeName(i);
    if (i != 0) nodes[ParentOf(i)]->children.push_back(nodes[i]);
  }
  return nodes.front();
}

}  // namespace

void AddLibraryTargets(Suite& suite) {
  const Times meshes = TimeFile(suite, "32 meshes", OurMeshes());
  const Times peer_meshes = TimeFile(suite, "32 meshes, cereal", PeerMeshes());
  AtMost(suite, "32 meshes of 30,000 vertices / cereal", meshes, peer_meshes, 1.1);

  const Times nodes = TimeFile(suite, "100,000 nodes", OurNodes(100'000));
  const Times peer_nodes = TimeFile(suite, "100,000 nodes, cereal", PeerNodes(100'000));
  const Times fewer_nodes = TimeFile(suite, "10,000 nodes", OurNodes(10'000));
  // A limit of 1 means no slower than cereal. The next target allows ten times the nodes fifteen
  // times the time.
  AtMost(suite, "100,000 nodes / cereal", nodes, peer_nodes, 1);
  AtMost(suite, "100,000 nodes / 10,000", nodes, fewer_nodes, 15);
}

}  // namespace bench
