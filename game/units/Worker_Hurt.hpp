#pragma once
// A worker's injury: its hit points against beasts, its health bar, the body tint that shows a
// hurt, tired, buffed or debuffed worker, the flash of a hit, and the steps by which a worker is
// knocked out, heals in a house and comes out healed.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"

namespace thornveil {

class Fight_Target;
class Red_Sprite;
class Take_Damage_Animation;
class Worker;
class Worker_HP_HUD;

class Worker_Hurt : public engine::Component {
 public:
  // The layer a bar shown by a hit sits on, above the units.
  static constexpr int HIT_BAR_LAYER = 10;

  // A worker without a group finished healing.
  static inline engine::Event<Worker*> onHealedNonGroup;

  // Set on the ready-made unit; any but the worker may be missing.
  engine::Handle<Worker> worker;
  engine::Handle<Worker_HP_HUD> worker_HP_HUD;
  engine::Handle<engine::GameObject> _objRenderer;
  engine::Handle<engine::GameObject> takeDamagePosition;
  engine::Handle<Red_Sprite> red_Sprite;
  engine::Handle<Take_Damage_Animation> take_Damage_Animation;

  // Seconds of house healing the worker started with; above 0 while it heals in a house.
  float temporaryHealTimer = 0.0f;

  void Awake() override;

  void Initialize(Worker* w = nullptr);
  // The body tint: the first of hurt, pink-bean statue, caster or positive buff, debuff, tired
  // that applies, else the worker's own colour.
  void RefreshBodyColor();
  // A hit. A beast's hit takes the beast's attack damage in place of dmg; at 0 hit points the
  // worker is knocked out, otherwise its bar shows.
  void TakeDamage(Fight_Target* attacker, float dmg, float offset);
  // The worker reached its house: hidden while it heals.
  void StartHealing();
  // The heal is over: shown again at full hit points, back to its group.
  void FinishHealing(bool isFromWiseman);
  void PlayTakeDamageAnimation();
  void ShowHPBar(float hp, float maxHp, engine::Color color, int layer, float sp, float maxSp, float cooldownValue,
                 float offset);
  void HideHPBar();

  Worker* TheWorker() const;
  Worker_HP_HUD* WorkerHPHUD() const;
  engine::GameObject* RendererObject() const { return _objRenderer.Get(); }
  glm::vec3 TakeDamagePosition() const;
  Red_Sprite* RedSprite() const;
  Take_Damage_Animation* TakeDamageAnimation() const;
  Fight_Target* Attacker() const { return _attacker.Get(); }
  bool IsHurted() const;
  void IsHurted(bool isHurt);
  float TemporaryHealTimer() const { return temporaryHealTimer; }
  void TemporaryHealTimer(float v) { temporaryHealTimer = v; }
  float Hp() const { return _hp; }
  void Hp(float v) { _hp = v; }
  float MaxHp() const { return _maxHp; }

  int bodyColorRefreshCount = 0;

  // The run summary's "injury": each worker's tint, hurt flag and saved caster buffs.
  static void RegisterSummary(engine::Engine& engine);
  static std::string SummaryJson(engine::Engine& engine);

 private:
  void KnockOut();

  engine::Handle<Fight_Target> _attacker;
  bool _isColorInit = false;
  float _hp = 1.0f;
  float _maxHp = 1.0f;
};

}  // namespace thornveil
