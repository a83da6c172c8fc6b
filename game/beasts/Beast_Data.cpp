/*
 * Fetches a creature kind's body and animation set through lazy getters, which the loader calls up
 * front, and derives the uids of its boss pieces from its own uid.
 */
#include "game/beasts/Beast_Data.hpp"

namespace thornveil {

engine::TemplatePtr Beast_Data::GetTemplate() const { return LazyTemplate(beastTemplate, beastTemplateAA, Life()); }

engine::AnimatorControllerPtr Beast_Data::GetAnimatorController() const {
  return LazyController(animatorController, animatorControllerAA, Life());
}

void Beast_Data::LoadAddressableNow(int world, bool, bool) {
  Base_Scriptable_Object::LoadAddressableNow(world, false, false);
  GetTemplate();
  GetAnimatorController();
}

void Beast_Data::SetUIDToBossPiece() {
  // With uid HEN, index 0 becomes HEN_PIECE_1.
  for (std::size_t i = 0; i < bossPieceData.datas.size(); ++i)
    bossPieceData.datas[i].uid = uid + "_PIECE_" + std::to_string(i + 1);
}

}  // namespace thornveil
