#pragma once
// The battle's placement panel: a scrolling row of cards, one per kind of saved worker that can
// fight, with a blank spacer at each end; the limit texts above it, the Fight button, the boss's
// bar and, in a boss fight from the village, the countdown that reopens the cards for
// reinforcements. The fighters' senses tell it their falls, returns and the boss's hits.
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/CardData.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class AutoBattlerCard;

class AutoBattlerPanel : public engine::Component, public WorkerSense::BattlePanelLink {
 public:
  using CardData = thornveil::CardData;

  static constexpr float REINFORCEMENT_TIMER = 10.0f;
  static constexpr float HIDE_PANEL_ANIMATION_LENGTH = 1.0f;
  // Cards this close to either screen edge (as a share of its width) shrink.
  static constexpr float SCALE_DOWN_EDGE = 0.2f;
  static inline engine::InstanceSlot<AutoBattlerPanel> Instance;

  // Set on the panel; each may be missing.
  engine::AssetReference _cardPrefab;
  engine::Handle<engine::GameObject> _parentTo;
  engine::Handle<engine::ScrollRect> _unitScrollRect;
  engine::Handle<engine::GameObject> _panelObject;
  engine::Handle<engine::Animator> _panelAnimator;
  engine::Handle<engine::GameObject> _fightObject;
  engine::Handle<engine::Button> _fightButton;
  engine::Handle<engine::Animator> _fightPanelAnimator;
  engine::Handle<engine::Animator> _bossPanelAnimator;
  engine::Handle<engine::GameObject> _bossObject;
  engine::Handle<engine::Image> _bossHpFill;
  engine::Handle<engine::Text> _bossHpText;
  engine::Handle<engine::Text> _bossNameText;
  engine::Handle<engine::Text> _normalUnitLimitationText;
  engine::Handle<engine::Text> _specialUnitLimitationText;
  engine::Handle<engine::Animator> _normalUnitLimitationAnimator;
  engine::Handle<engine::Animator> _specialUnitLimitationAnimator;
  engine::Handle<engine::GameObject> _placementAmountHintObject;
  std::vector<engine::Handle<engine::GameObject>> _normalObjects;
  std::vector<engine::Handle<engine::GameObject>> _trainingGroundObjects;
  std::vector<engine::Handle<AutoBattlerCard>> _trainingGroundCardObjects;
  engine::Handle<engine::GameObject> _reinforcementTimerObject;
  engine::Handle<engine::Animator> _reinforcementTimerAnimator;
  engine::Handle<engine::Text> _reinforcementTimerText;
  engine::Handle<engine::Image> _reinforcementTimerImage;

  engine::ScrollRect* UnitScrollRect() const { return _unitScrollRect.Get(); }

  // The last panel created is the battle's; it lends the senses itself.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The row from every world's saved workers; the cards come once their template is loaded.
  void CreateCardFromSave();
  // One card per kind of the built row under the row's parent; none without a template.
  void CreateCards(const engine::Template* cardTemplate);
  void SetupTrainingGroundCard();
  void SetStatus(bool isOn);
  bool IsOn() const { return _isOn; }
  void CheckReadyToFight();
  void TextUpdate(int normalUnit, int maxNormalUnit, int specialUnit, int maxSpecialUnit,
                  bool isAnimateNormalUnitLimitation, bool isAnimateSpecialUnitLimitation);
  // What the limit texts were last given, for the run's log.
  struct PlacementBar {
    int normal = 0, maximumNormal = 0, special = 0, maximumSpecial = 0;
    bool isAnimateNormal = false, isAnimateSpecial = false;
  };
  const PlacementBar& GetPlacementBar() const { return _placementBar; }

  // Units still to place on the row's cards; the blanks hold none that can be placed.
  int GetPlaceableAmount() const;
  int GetNormalUnitLeft() const;
  int GetSpecialUnitLeft() const;
  void IncreaseAmount(autobattler_data::Character character);
  void DecreaseAmount(autobattler_data::Character character);
  void DeadAmountUpdate(autobattler_data::Character character, bool isDead);
  AutoBattlerCard* GetMyCard(autobattler_data::Character character) const;

  // A missing record reads the boss the village is after.
  void ShowBossHpBar(const BossInventory::Data* bossData);
  float BossHpFill() const { return _bossHpFillAmount; }
  const std::string& BossHpLine() const { return _bossHpLine; }
  void HideAllPanel();
  void CancelCoroutine();
  bool IsReinforcementRunning() const;
  float ReinforcementTimer() const { return _reinforcementTimer; }
  // A unit came during the round: once nothing more may be placed the cards close.
  void CheckToShowReinforcementPanel();
  int reinforcementChecks = 0;
  // False when the tap is ignored (a drag runs, the line-up is not full, taps are blocked).
  bool OnFightButtonTap();
  void UnitCardSizeUpdate();
  void HideBossPanel();
  void UnitCardAmountChanged();

  const std::vector<CardData>& CardDatas() const { return _cardDatas; }
  const std::vector<engine::Handle<AutoBattlerCard>>& CardObjects() const { return _cardObjects; }
  // Whether the row's cards show their "x3": not with one unit per kind, nor in training.
  static bool IsShowAmountText();

  // Fallen fighters counted by character, whether or not a card shows them.
  struct DeadAmount {
    const AutoBattlerData* character = nullptr;
    int amount = 0;
  };
  const std::vector<DeadAmount>& DeadAmounts() const { return _deadAmounts; }
  const std::vector<const AutoBattlerData*>& ReturnedCards() const { return _returnedCards; }

  // What the fighters' senses tell the panel.
  void DeadAmountUpdate(const AutoBattlerData& character, bool isDead) override;
  // Fills the boss bar by its share and reads hp and max hp as whole numbers, " / " between.
  void BossHpBarUpdate(const BossInventory::Data& bossData) override;
  void IncreaseAmount(const AutoBattlerData& character) override;
  // The fight is over: the countdown stops and what the panel shows hides.
  void OnFightersEnded() override;

 private:
  void AddCard(const Save_Workers::Data& record);
  void AddBlankCard();
  engine::Routine ReinforcementCoroutine();
  void StartReinforcement();
  void OnReinforcement();
  int SumAmounts(int kind) const;

  std::vector<CardData> _cardDatas;
  std::vector<engine::Handle<AutoBattlerCard>> _cardObjects;
  std::vector<DeadAmount> _deadAmounts;
  std::vector<const AutoBattlerData*> _returnedCards;
  PlacementBar _placementBar;
  float _bossHpFillAmount = 0.0f;
  std::string _bossHpLine;
  float _reinforcementTimer = 0.0f;
  engine::RoutineHandle _reinforcementCoroutine;
  engine::Subscriptions _subscriptions;
  bool _isOn = false;
};

}  // namespace thornveil
