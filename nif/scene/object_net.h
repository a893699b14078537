// NiObjectNET, a block with a name, extra data and controllers, and the base of those controllers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nif/core/links.h"
#include "nif/scene/extra_data.h"

namespace nif {

class NiTimeController;

// Files up to 4.2.2.0 store extra data as a chain and files from 10.0.1.0 as a list. A block holds
// both, and writing converts neither: that is what ConvertExtraData is for.
class NiObjectNET : public AbstractBlock<NiObjectNET, NiObject, "NiObjectNET"> {
 public:
  void Fields(FieldWalk& f);
  std::string IdText() const override;

  std::string FetchName() const { return name_; }
  void AssignName(std::string name) { name_ = std::move(name); }

  // Goes to the end of the list, or for an older version to the head of the chain, which takes no
  // null.
  void InsertExtraData(const BlockRef<NiExtraData>& data, NifVersion version);
  void RemoveExtraData(const BlockRef<NiExtraData>& data);
  void ConvertExtraData(NifVersion version);
  void ClearExtraData();

  // The list, then the chain.
  std::vector<BlockRef<NiExtraData>> FetchExtraData() const;

  // Goes to the head of the chain and takes this block as its target. Must not be null.
  void InsertController(const BlockRef<NiTimeController>& controller);
  void RemoveController(const BlockRef<NiTimeController>& controller);
  void ClearControllers();
  std::vector<BlockRef<NiTimeController>> FetchControllers() const;

 private:
  std::string name_;
  BlockRef<NiExtraData> extra_data_chain_;
  std::vector<BlockRef<NiExtraData>> extra_data_list_;
  BlockRef<NiTimeController> controller_chain_;
};

class NiTimeController : public AbstractBlock<NiTimeController, NiObject, "NiTimeController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiTimeController> FetchNextController() const { return next_; }
  void AssignNextController(const BlockRef<NiTimeController>& next) { next_ = next; }
  BlockRef<NiObjectNET> FetchTarget() const { return target_.Get(); }
  void AssignTarget(NiObjectNET* target) { target_ = target; }
  std::uint16_t FetchFlags() const { return flags_; }
  void AssignFlags(std::uint16_t flags) { flags_ = flags; }
  float FetchFrequency() const { return frequency_; }
  void AssignFrequency(float frequency) { frequency_ = frequency; }
  float FetchPhase() const { return phase_; }
  void AssignPhase(float phase) { phase_ = phase; }
  float FetchStartTime() const { return start_time_; }
  void AssignStartTime(float time) { start_time_ = time; }
  float FetchStopTime() const { return stop_time_; }
  void AssignStopTime(float time) { stop_time_ = time; }

 private:
  BlockRef<NiTimeController> next_;
  std::uint16_t flags_ = 0;
  float frequency_ = 0;
  float phase_ = 0;
  float start_time_ = 0;
  float stop_time_ = 0;
  WeakLink<NiObjectNET> target_;
};

}  // namespace nif
