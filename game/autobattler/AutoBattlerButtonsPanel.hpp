#pragma once
// The battle's button strip: exit, the training ground's Ready and round timer, the hearts left,
// and the developer buttons of debug builds.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace thornveil {

class AutoBattlerButtonsPanel : public engine::Component {
 public:
  static constexpr float SHOW_HIDE_ANIMATE_TIMER = 0.5f;
  static inline engine::InstanceSlot<AutoBattlerButtonsPanel> Instance;

  // Scene data; each may be missing.
  engine::Handle<engine::GameObject> _panelObject;
  engine::Handle<engine::Animator> _panelAnimator;
  engine::Handle<engine::GameObject> _panelExitObject;
  engine::Handle<engine::Animator> _panelExitAnimator;
  engine::Handle<engine::Button> _exitButton;
  engine::Handle<engine::Animator> _exitButtonAnimator;
  engine::Handle<engine::Button> _traningGroudReadyButton;
  // Index-matched: heart i and its lost mark.
  std::vector<engine::Handle<engine::GameObject>> _lifeObjects;
  std::vector<engine::Handle<engine::GameObject>> _lostLifeObjects;
  std::vector<engine::Handle<engine::Animator>> _lifeAnimators;
  engine::Handle<engine::GameObject> _timerObjectPanel;
  engine::Handle<engine::Text> _timerText;
  // The developer sub-panel, in debug builds only.
  engine::Handle<engine::Button> _cheatButton;
  engine::Handle<engine::GameObject> _cheatPanelObject;
  engine::Handle<engine::Button> _spawnPlayerUnitButton;
  engine::Handle<engine::Button> _spawnOpponentUnitButton;
  engine::Handle<engine::Button> _clearAllUnitButton;
  engine::Handle<engine::Toggle> _enemyInfiniteDamageToggle;
  engine::Handle<engine::Toggle> _playerInfiniteDamageToggle;
  engine::Handle<engine::Toggle> _enemy1HitFullSpToggle;
  engine::Handle<engine::Toggle> _player1HitFullSpToggle;
  engine::Handle<engine::Toggle> _oneEnemyToggle;
  engine::Handle<engine::Toggle> _oneLifeToggle;
  engine::Handle<engine::Toggle> _colliderToggle;
  engine::Handle<engine::Toggle> _knockbackToggle;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowPanel(bool isShow);
  // Heart i shows below the match's maximum, its lost mark from the lives left on.
  void LifeBarUpdate(bool isAnimateLife);
  // Starts the round; the placement panel's Fight comes here too.
  void OnReadyButtonTap();
  // Stops a running round, else leaves for the village.
  void OnExitButtonTap();
  void OnCheatButtonTap();
  void OnSpawnPlayerUnitButtonTap();
  void OnSpawnOpponentUnitButtonTap();
  void OnClearAllUnitButtonTap();

 private:
  // The rapid-tap block, half a second of blocked screen taps and the button's sound.
  static void TapFeedback();
  bool _isShowExitButton = false;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
