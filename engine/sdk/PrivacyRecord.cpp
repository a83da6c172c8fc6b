/*
 * Holds the single privacy record as a function static, put back to its denied defaults by Reset
 * or by a run reset.
 */
#include "engine/sdk/PrivacyRecord.hpp"

#include "engine/core/RunState.hpp"

namespace thornveil::engine {

namespace {
PrivacyRecord& Record() {
  static PrivacyRecord record;
  static const bool registered = (RunState::OnReset([] { record = PrivacyRecord{}; }), true);
  (void)registered;
  return record;
}
}  // namespace

PrivacyRecord& PrivacyRecord::Current() { return Record(); }
void PrivacyRecord::Reset() { Record() = PrivacyRecord{}; }

}  // namespace thornveil::engine
