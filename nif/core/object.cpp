#include "nif/core/object.h"

#include <sstream>
#include <utility>

#include "nif/core/field_walk.h"

namespace nif {

NiObject::~NiObject() {
  if (anchor_) *anchor_ = nullptr;
}

// A destructor releases the block's links, which would recurse as deep as the graph goes. Instead a
// block that dies during another's destruction waits, and the outermost call deletes them in turn.
void NiObject::Destroy() {
  thread_local NiObject* waiting = nullptr;
  thread_local bool destroying = false;

  // From here on nobody may take a reference, so weak links must not wait for the destructor.
  if (anchor_) *anchor_ = nullptr;
  next_to_destroy_ = std::exchange(waiting, this);
  if (std::exchange(destroying, true)) return;
  while (waiting != nullptr) delete std::exchange(waiting, waiting->next_to_destroy_);
  destroying = false;
}

const std::shared_ptr<NiObject*>& NiObject::Anchor() {
  if (!anchor_) anchor_ = std::make_shared<NiObject*>(this);
  return anchor_;
}

void NiObject::ReadFields(std::istream& in, LinkQueue& links, NifVersion version,
                          std::uint32_t user_version) {
  Reader reader(in);
  FieldWalk::Read(*this, reader, links, {version, user_version});
  reader.ReturnUnread();
}

void NiObject::WriteFields(std::ostream& out, const BlockIndexMap& indices, NifVersion version,
                           std::uint32_t user_version) const {
  Writer writer(out);
  FieldWalk::Write(*this, writer, indices, {version, user_version});
  writer.Flush();
}

void NiObject::ResolveLinks(const std::vector<BlockRef<NiObject>>& blocks, LinkQueue& links,
                            NifVersion version, std::uint32_t user_version) {
  FieldWalk::Resolve(*this, blocks, links, {version, user_version});
}

std::string NiObject::DumpText(bool verbose) const {
  TextDump dump(verbose);
  FieldWalk::Dump(*this, dump);
  return dump.TakeText();
}

std::vector<BlockRef<NiObject>> NiObject::ListRefs() const {
  std::vector<NiObject*> refs;
  FieldWalk::AppendRefs(*this, refs);
  return {refs.begin(), refs.end()};
}

std::string NiObject::IdText() const {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << static_cast<const void*>(this) << '(' << TypeOf().NameView() << ')';
  return out.str();
}

}  // namespace nif
