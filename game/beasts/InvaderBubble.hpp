#pragma once
// The fight bubble over an invader leader: shown once the group stands, it keeps the group
// roaming (a pause of 5 to 15 s of engine time, a walk, a pause, ...), brings the camera and a
// hint until the player has tapped an invader bubble once, and on a tap stops the group and sets
// up its fight.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/autobattler/AutoBattlerSetListData.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/beasts/AutoBattlerBubble.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"

namespace thornveil {

class Invader;
class Worker;

class InvaderBubble : public AutoBattlerBubble {
 public:
  static constexpr float HEIGHT_OFFSET = 6.0f;
  static constexpr float RANDOM_MOVE_MIN = 5.0f;
  static constexpr float RANDOM_MOVE_MAX = 15.0f;
  static constexpr float CAMERA_GLIDE_SECONDS = 1.0f;
  static constexpr float TUTORIAL_ZOOM = 15.0f;
  static constexpr const char* SHOW_TUTORIAL = "ShowTutorial";
  static constexpr const char* ON_RANDOM_MOVE_AGAIN = "OnRandomMoveAgain";
  static constexpr int REWARD_SLOTS = 6;
  // An invader group is fought over one life.
  static constexpr int INVADER_FIGHT_LIVES = 1;

  // What the set-up panel shows for the tapped group, worked out before it opens.
  struct SetupPanelContent {
    int lv = 0;
    AutoBattlerSetListData::Group group = AutoBattlerSetListData::Group::None;
    std::string title;
    std::string description;
    std::string fightText;
    std::string amountText;
    // Six slots: a currency and an amount each; past the rewards, food 0.
    std::vector<AutoBattlerSetupData::RewardData> slots;
  };
  // The set-up panel's own part (level bars, leader picture, the leader it hands back to); the
  // scene assembly installs it. Called once the panel is spawned, before its texts and slots.
  static inline engine::RunValue<std::function<void(const SetupPanelContent&, Invader*)>> fillSetupPanel;

  engine::Handle<engine::GameObject> _bubbleObject;

  Invader* GetInvader() const { return _invader.Get(); }
  void SetInvader(Invader* invader) { _invader = invader; }

  // Shows or hides the bubble, and starts or stops the roaming.
  void ShowBubble(bool isActive);
  void OnBubbleReductionTimeOutUID(const std::string& uid, BubbleReductionInventory::ReductionType reductionType);
  void ShowTutorial();
  void OnRandomMoveAgain();
  void OnRandomMoveMoved(Worker* w);
  void OnTap(engine::GameObject* tapObject);

  // The panel's texts: "ab_invader_desc_1_reward" .. "_3_reward" with the first rewards' texts;
  // a group without rewards reads the one-reward text with an empty reward.
  static std::string Description(const std::vector<AutoBattlerSetupData::RewardData>& rewards);
  static std::string RewardText(const AutoBattlerSetupData::RewardData& reward);
  // "beast_name_chicken", "beast_name_boar", "zombie", "villager"; empty for None.
  static std::string GroupNameKey(AutoBattlerSetListData::Group group);
  static SetupPanelContent PanelContent(int lv, AutoBattlerSetListData::Group group, int opponentAmount,
                                        const std::vector<AutoBattlerSetupData::RewardData>& rewards);

  // The bubble was last asked to show and could (no snooze held it back).
  bool IsShown() const { return _isShown; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void ScheduleRandomMove();
  void FillSetupPanel(const SetupPanelContent& content);
  engine::Handle<Invader> _invader;
  engine::Subscription _onTap, _onTimeOut;
  bool _isShown = false;
};

}  // namespace thornveil
