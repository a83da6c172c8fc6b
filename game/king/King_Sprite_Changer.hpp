#pragma once
// What lies at the throne: the pile picture by the floor total, the king's excited animation
// while something waits, the collect bubble after a wait, and the special piles while offline
// income waits. At world start it lays what the offline work earned onto the floor.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class King_Sprite_Changer : public engine::Component {
 public:
  using NoArg = void();
  static constexpr int FOOD_PILE_TYPE_AMOUNT = 3;
  static constexpr float CUTSCENE_PLUS_TIMING = 5.0f;
  // The hint wait when no tuning values are loaded.
  static constexpr float DEFAULT_HINT_TIMER = 15.0f;

  // The floor total was looked at again.
  static engine::Event<>& onResourceChanged();
  // The offline income display went up.
  static engine::Event<>& onPassiveIncomePopUp();

  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  // Pile pictures by tier, index 0 the emptiest; a null entry is an empty position.
  std::vector<engine::SpritePtr> sprites;
  engine::Handle<engine::Animator> kingAnim;
  engine::Handle<engine::GameObject> objCollectBubble;
  engine::Handle<engine::GameObject> objNormalHintIcon;
  engine::Handle<engine::GameObject> objPassiveIncomeHintIcon;
  engine::Handle<engine::GameObject> objPassiveIncomePiles;

  int currentTier() const { return currentTier_; }
  void setCurrentTier(int tier) { currentTier_ = tier; }
  bool IsReadyToShowVIP() const;
  bool IsHintRunning() const { return hintRunning_; }
  float HintTimer() const { return _hintTimer; }
  bool IsCutsceneEnd() const { return _isCutsceneEnd; }

  void OnResourceChanged();
  void OnPassiveIncomePileChanged(bool isShow);
  void PassiveIncomeReady();
  void OnKingTap();
  void OnKingSpeechDone();
  void OnEndCutscene();
  void OnGameStart();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartHint();
  void StopHint();
  void SetKey(int key);

  int currentTier_ = 0;
  bool _isCutsceneEnd = false;
  float _hintTimer = 0.0f;
  // The running hint sequence's handle: set while it counts down.
  bool hintRunning_ = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
