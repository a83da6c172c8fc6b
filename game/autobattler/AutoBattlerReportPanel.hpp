#pragma once
// The report of the last fight, shown in the village on the return: what the fight gave, who came
// back hurt and who was lost, and an advert that pays the currencies once more. Closing it settles
// what the fight decided: chests become ready to unlock, a beaten invader group leaves, a beaten
// boss falls, the king learns where the fighters come back, and a loss puts the battle pack on
// offer.
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/autobattler/InvaderDisplayItem.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"

namespace thornveil {

class AutoBattlerReportPanel : public BasePanelStyle2 {
 public:
  using RewardData = AutoBattlerSetupData::RewardData;
  using UnitList = std::vector<AutoBattler_Launch::AutoBattlerUnitListData>;

  static inline engine::InstanceSlot<AutoBattlerReportPanel> Instance;
  static inline auto& isShowing = AutoBattler_Launch::isReportShowing;
  // The report was confirmed; true when the player won. Visitors that follow a fight listen.
  static inline engine::Event<bool> onSettled;

  // Set on the panel; may be missing. Closes like the no-advert button, without its choice.
  engine::Handle<engine::Button> _okayButton;

  std::vector<RewardData> _rewardDatas;
  // A dungeon chest, respectively a boss chest, row was shown.
  bool _isDungeon = false;
  bool _isBoss = false;
  bool _isDouble = false;
  bool IsDungeon() const { return _isDungeon; }
  bool IsBoss() const { return _isBoss; }

  // Makes a reward row under the reward parent; rows are reused from report to report.
  std::function<InvaderDisplayItem*(engine::GameObject& parent)> _invaderReportItemPrefab;
  engine::Handle<engine::GameObject> _rewardParent;
  engine::Handle<engine::GameObject> _deadParent;
  engine::Handle<engine::GameObject> _permanentDeadParent;
  std::vector<engine::Handle<InvaderDisplayItem>> _rewardObjects;
  // Prepared in the panel and never grown: fighters past them are counted but not pictured.
  std::vector<engine::Handle<ShopContentDisplay>> _deadObjects;
  std::vector<engine::Handle<ShopContentDisplay>> _permanentDeadObjects;
  engine::Handle<engine::GameObject> _hadRewardObject, _notHadRewardObject;
  engine::Handle<engine::GameObject> _hadDeadObject, _notHadDeadObject;
  engine::Handle<engine::GameObject> _hadPermanentDeadObject, _notHadPermanentDeadObject;
  engine::Handle<engine::GameObject> _deadEmojiObject, _permanentDeadEmojiObject;
  engine::Handle<engine::Text> _deadAmountText, _notHadDeadText;
  engine::Handle<engine::Text> _permanentDeadAmountText, _notHadPermanentDeadText;
  engine::Handle<engine::GameObject> _okayObject;

  void Awake() override;
  void OnDestroy() override;

  // Fills the report and shows it. A lost fight passes no rewards.
  void Setup(const std::vector<RewardData>& rewardDatas, const UnitList& autoBattlerDeadDatas,
             const UnitList& autoBattlerPermanentDeadDatas);
  // Closes the report and settles the fight, once per report: later taps and advert results do
  // nothing.
  void OnOkayButtonTap();
  void OnNoAdButtonTap() override;
  void OnAdSuccess(bool isSuccess) override;
  // After a loss outside the training ground, puts the battle pack that fits the fight on offer.
  static void CheckAutoBattlerIAP();

  // Developer entries: a loss on the first dungeon floor of pack 2, 3 or 4.
  static void CheatLose2();
  static void CheatLose3();
  static void CheatLose4();

  // The fallen counted by the last Setup (every one, pictured or not); what the run summary reads.
  int DeadCount() const { return deadCount_; }
  int PermanentDeadCount() const { return permanentDeadCount_; }
  bool IsSettled() const { return isSettled_; }

 private:
  InvaderDisplayItem* NextRow();
  // Pictures the list's fighters on the prepared portraits and answers the list's total.
  static int ShowFallen(const UnitList& list, const std::vector<engine::Handle<ShopContentDisplay>>& portraits);
  static void CheatLose(int pack);
  // What the run summary tells of the report, in the log of the match it reports.
  void NoteReport() const;

  int deadCount_ = 0;
  int permanentDeadCount_ = 0;
  bool isSettled_ = true;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
