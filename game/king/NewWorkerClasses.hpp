#pragma once
// The vocabulary of hire offers: what village class and sub-class an offer brings, its title,
// where its picture sits in the trade panel, and the weighted draw of the merchant's offers.
#include <string>

#include "game/king/NewWorkerClasses_Types.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/visitors/HiringBoardPanel_Types.hpp"

namespace thornveil {

struct HiringBoardList;

class NewWorkerClasses {
 public:
  using Type = new_worker_classes::Type;
  // Attempts of the weighted special draw before it settles for AdvancedHunter, and redraws of
  // the right side before it gives up on a value different from the left.
  static constexpr int SPECIAL_DRAW_ATTEMPTS = 300;

  static worker_group::Classes GetClass(Type type);
  static worker_group::SubClasses GetSubClass(Type type);
  // Empty for the kinds without a title of their own.
  static std::string GetLocalizeTitle(Type type);
  static hiring_board_panel::SpecialType GetSpecialHiringType(Type type);
  // The normal offer of a basic class; None for any other class.
  static Type GetType(worker_group::Classes classes);

  static bool IsAdvanced(Type type);
  // The hero workers and both buff casters.
  static bool IsHero(Type type);
  static bool IsPet(Type type);
  static int GetPetIndex(Type type);
  static bool IsReverseFacing(Type type);
  static float GetBubbleHeight(Type type);
  static int GetPanelIllustrationOffsetY(Type type);
  static int GetPanelIllustrationHeight(Type type);
  static int GetPanelIllustrationOffsetYTwoChoice(Type type);
  static int GetPanelIllustrationHeightTwoChoice(Type type);

  // A special offer drawn by the chances of the loaded special-hire table.
  static Type GetRandomSpecialRewardValue();
  // A special offer different from leftSideType (unless that is None). When no different value
  // comes up within the redraw limit (every chance 0 gives AdvancedHunter each time) the answer
  // is None: the merchant then offers one choice.
  static Type GetRandomSpecialReward(Type leftSideType);
  // The same draws over a given table; a missing row counts as chance 0.
  static Type GetRandomSpecialRewardValue(const HiringBoardList& list);
  static Type GetRandomSpecialReward(const HiringBoardList& list, Type leftSideType);
};

}  // namespace thornveil
