/*
 * Builds a boss body and keeps what it shows in step with its saved record. AddTo puts the parts
 * together, Awake listens for taps, zone growth and reduction time-outs, and AdditionalInitialize
 * sets up the regeneration. Hit points are read from the record on each call, so after a heal, a
 * tap or a time-out RefreshBossBubble can choose the bubble, the bar or neither from the current
 * numbers.
 */
#include "game/beasts/BeastBoss.hpp"

#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/BeastHealing.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/BossDebuff.hpp"
#include "game/beasts/BossDebuffActivator.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/effects/BossDeadAnimation.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/HealthBar.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Zone.hpp"

namespace thornveil {

BeastBoss* BeastBoss::AddTo(engine::GameObject& root, float auraRadius) {
  using engine::GameObject;
  // Starts hidden; RefreshBossBubble decides when it shows.
  GameObject* bubble = GameObject::Create("AttackBossBubble", &root, false);
  bubble->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  bubble->transform().SetLocalPosition({0.0f, 0.0f, BUBBLE_HEIGHT});
  bubble->AddComponent<engine::SpriteRenderer>(BUBBLE_SPRITE, glm::vec2(BUBBLE_SIZE))->sortingOrder =
      BUBBLE_SORTING_ORDER;
  GameObject* icon = GameObject::Create("Icon", bubble);
  icon->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  // At 60 % of the bubble, 2.4 * 0.6 = 1.44 units, and one sorting step higher, 41 over 40, so the
  // bubble's sprite doesn't cover it.
  icon->AddComponent<engine::SpriteRenderer>(BUBBLE_ICON_SPRITE, glm::vec2(BUBBLE_SIZE * 0.6f))->sortingOrder =
      BUBBLE_SORTING_ORDER + 1;
  GameObject* tap = GameObject::Create("Tap", bubble);
  tap->SetTag(BUBBLE_TAP_TAG);
  tap->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  tap->AddComponent<engine::SphereCollider>(BUBBLE_TAP_RADIUS)->SetTrigger(true);
  // Ties the tap target back to this root; OnBossTap reads this link to tell its own bubble from
  // another boss's.
  tap->AddComponent<Tap_Parent_Object>(&root);

  GameObject* foot = GameObject::Create("Footprint", &root);
  foot->transform().SetLocalScale(glm::vec3(FOOTPRINT_RADIUS));
  // The box is 2 units wide before scaling, so a scale of 1.5 makes it 3 units wide and reaches
  // FOOTPRINT_RADIUS on either side of the centre.
  foot->AddComponent<engine::nav::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(2.0f));

  GameObject* auraObject = GameObject::Create("Aura", &root);
  // Collider and sprite are built at unit size and scaled together: with auraRadius 6 the sphere
  // of radius 1 reaches 6 units and the sprite of width 2 spans 12, so the picture matches the
  // zone.
  auraObject->transform().SetLocalScale(glm::vec3(auraRadius));
  auto* zone = auraObject->AddComponent<engine::SphereCollider>(1.0f);
  zone->SetTrigger(true);
  GameObject* look = GameObject::Create("AuraLook", auraObject, false);
  GameObject* ring = GameObject::Create("AuraSprite", look);
  auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>(AURA_SPRITE, glm::vec2(2.0f));
  ringSprite->sortingOrder = AURA_SORTING_ORDER;
  ringSprite->color.w = 0.8f;
  auto* activator = look->AddComponent<BossDebuffActivator>();
  activator->_debuffRenderer = ringSprite;
  activator->_animateTimer = AURA_SECONDS;
  // Activated only after the activator has its renderer and its time, so nothing that runs on
  // activation finds them unset.
  look->SetActive(true);
  auto* aura = auraObject->AddComponent<BossDebuff>();
  aura->debuffCollider = zone;
  aura->_navMeshObstacleTransform = foot;
  aura->_bossDebuffActivator = activator;
  aura->emojiType = emoji_bubble::EmojiType::BossDebuff;

  auto* healing = root.AddComponent<BeastHealing>();
  auto* boss = root.AddComponent<BeastBoss>();
  // Set here because the aura is built before the boss component exists.
  aura->beast = engine::Handle<Beast>(boss);
  // A boss stands far out where the land may still lie under fog. Its body's reveal for good
  // makes this revealer revealable: its hole clears the aura's ground and its trigger wakes the
  // tile and shows the nodes the aura tints.
  if (auto* fog = root.GetComponent<Fog_Of_War_Object_SetActive>()) {
    Fog_Of_War_Revealer* revealer = Fog_Of_War_Revealer::Attach(root, auraRadius * 2.0f, auraRadius);
    // The revealer keeps this function, so it holds a handle rather than the pointer: once the
    // boss is gone the answer is an empty uid.
    engine::Handle<Beast> self(boss);
    revealer->beast = [self] { return self ? self->UID() : std::string(); };
    fog->fog_Of_War_Revealer = revealer;
    // The attack bubble floats beyond the aura: a hole of its own keeps it out of the fog while
    // it shows.
    Fog_Of_War_Revealer::AddHole(*bubble, BUBBLE_SIZE * 1.5f);
  }
  boss->objAttackBossBubble = bubble;
  boss->bossDebuff = aura;
  boss->_beastHealing = healing;
  return boss;
}

BossInventory* BeastBoss::Inventory() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  return world ? &world->bossInventory : nullptr;
}

BossInventory::Data* BeastBoss::SaveData() const {
  // Looked up each time: the records sit in a list that moves when it grows.
  BossInventory* inventory = Inventory();
  return inventory ? inventory->GetDataByUID(UID()) : nullptr;
}

// Without a record both this and MaxHp give 0, so the boss doesn't count as wounded and OnBossTap
// turns its taps away.
float BeastBoss::Hp() const {
  const BossInventory::Data* record = SaveData();
  return record ? record->hp : 0.0f;
}

void BeastBoss::Hp(float v) {
  if (BossInventory::Data* record = SaveData()) record->hp = v;
}

float BeastBoss::MaxHp() const {
  const BossInventory::Data* record = SaveData();
  return record ? record->maxHp : 0.0f;
}

void BeastBoss::MaxHp(float v) {
  if (BossInventory::Data* record = SaveData()) record->maxHp = v;
}

int BeastBoss::MaxDrop() const {
  const BossInventory::Data* record = SaveData();
  return record ? record->rewardAmount : 0;
}

// Writes the record's own numbers back through the setters, so a boss saved at 300 of 1000 starts
// at 300 of 1000 and not at full health.
void BeastBoss::SetupHP() {
  BossInventory::Data* record = SaveData();
  if (!record) return;
  const float hp = record->hp, maxHp = record->maxHp;
  MaxHp(maxHp);
  Hp(hp);
}

// Runs again after each accepted tap, so every step here has to bear repeating: Setup recomputes
// the heal amount and switches the healing on or off by the present wound.
void BeastBoss::AdditionalInitialize() {
  RefreshBossBubble();
  if (BeastHealing* healing = _beastHealing.Get()) {
    engine::Handle<BeastBoss> self(this);
    healing->Setup(Hp() < MaxHp(), [self]() -> BossInventory::Data* { return self ? self->SaveData() : nullptr; });
    // Subscribes once only; a second subscription would run OnHealed twice for each heal.
    if (!_healedSubscription.Active()) _healedSubscription = healing->onHealed.Subscribe([this] { OnHealed(); });
  }
  if (Beast_HUD* hud = beast_HUD.Get())
    if (HealthBar* bar = hud->GetHealthBar())
      if (engine::GameObject* marker = bar->BossRegenerationObject()) marker->SetActive(true);
}

bool BeastBoss::IsBubbleShown() const {
  const engine::GameObject* bubble = objAttackBossBubble.Get();
  return bubble && bubble->ActiveSelf();
}

// Three outcomes: wounded and alive shows the bar, whole and free shows the bubble, and a dead
// boss or one with a running reduction shows neither.
void BeastBoss::RefreshBossBubble() {
  engine::GameObject* bubble = objAttackBossBubble.Get();
  // Hidden first, so each early return below leaves it hidden.
  if (bubble) bubble->SetActive(false);
  const BossInventory::Data* record = SaveData();
  const bool dead = record && record->isDead;
  if (Hp() < MaxHp() && !dead) {
    ShowHealthBar(HP_BAR_LAYER);
    UpdateHpBar();
    return;
  }
  HideHealthBar();
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // While a row with this uid is in the reduction list the bubble stays away;
  // OnBubbleReductionTimeOutUID asks again when the time is up.
  if (Save::Data* world = holder ? holder->SaveData() : nullptr)
    for (const auto& row : world->bubbleReductionInventory.datas)
      if (row.uid == UID()) return;
  const bool current = BossController::currentBossUID.Get() == UID();
  // Any living boss other than the current one shows its bubble. The current one shows it only
  // while the report panel is up.
  const bool show = !dead && (AutoBattler_Launch::isShowAutoBattlerReportPanel.Get() || !current);
  if (bubble) bubble->SetActive(show);
}

void BeastBoss::HideDebuffAura(bool isForce) {
  if (BossDebuff* aura = bossDebuff.Get())
    if (BossDebuffActivator* look = aura->GetBossDebuffActivator()) look->Hide(isForce);
}

void BeastBoss::Dead(Worker* worker, bool isNoDrop) {
  if (BossDebuff* aura = bossDebuff.Get()) aura->OnDead();
  Beast::Dead(worker, isNoDrop);
}

void BeastBoss::PlayDeathAnimation() {
  if (BossDeadAnimation* death = bossDeadAnimation.Get()) death->PlayNow("Dead", false);
}

// Opens the fight request for a random worker group. The hint goes before the owner check, so a
// tap on one boss clears it whichever boss hears the tap first.
void BeastBoss::OnBossTap(engine::GameObject* tapped) {
  if (HintTutorial* hint = HintTutorial::Instance.Get()) hint->DeleteHint(HintTutorial::HintType::Boss);
  // Only a tap on this boss's own bubble (or body) is this boss's: with several bosses on the
  // map each hears every boss tap.
  const auto* link = tapped ? tapped->GetComponent<Tap_Parent_Object>() : nullptr;
  // A tapped object without a link stands for itself, which is how a tap on the body passes the
  // check.
  const engine::GameObject* owner = link ? link->TargetObject() : tapped;
  if (owner != &gameObject()) return;
  // Stops a tap on a boss with no hit points left, or with no record, as Hp then gives 0.
  if (Hp() <= 0.0f) return;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(transform().Position(), 1.0f, {}, false);
  King* king = King::Instance.Get();
  Worker_Group* group = king ? king->GetRandomWorkerGroup(worker_group::Classes::Null, false, false, true) : nullptr;
  Request_Panel* panel = Request_Panel::Instance.Get();
  // Needs both a group and the panel; if either is missing no request opens and onBossView stays
  // silent, but the boss still refreshes itself below.
  if (group && panel) {
    panel->OnWorkerGroupBubbleTap(false, false, group, Deck_Data::Step{}, 0, false, 0, false, BOSS_REQUEST_LEVEL,
                                  std::string(), false, 0.0f);
    onBossView.Raise(beast_Data ? beast_Data->title : std::string());
  }
  AdditionalInitialize();
}

void BeastBoss::OnMaxDistanceChanged(float) {
  if (BossDebuff* aura = bossDebuff.Get()) aura->SetObjectResourcesColor(true);
}

// The event reaches every boss, so each one picks out its own uid.
void BeastBoss::OnBubbleReductionTimeOutUID(const std::string& uid) {
  if (uid == UID()) RefreshBossBubble();
}

// Called after BeastHealing has written the new hit points. The heal that makes the boss whole
// therefore swaps the bar for the bubble here.
void BeastBoss::OnHealed() {
  UpdateHpBar();
  RefreshBossBubble();
  Red_Sprite* tint = red_Sprite.Get();
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  if (!tint || !db) return;
  glm::vec4 heal = Presentation_Database::ToVec(db->healSkinColor);
  // Forces full opacity, whatever alpha the database colour carries.
  heal.w = 1.0f;
  tint->PlayFadeColor(tint->normalColor, HEAL_FLASH_SECONDS, heal, true);
}

// These events outlive the boss and the handlers hold a bare this, so OnDestroy must drop the
// subscriptions.
void BeastBoss::Awake() {
  _subscriptions += Touch_Tap::onAttackBossTap.Subscribe([this](engine::GameObject* o) { OnBossTap(o); });
  _subscriptions += Zone::onMaxDistanceChanged().Subscribe([this](float d) { OnMaxDistanceChanged(d); });
  _subscriptions += BubbleReductionInventory::onTimeOutUID.Subscribe(
      [this](const std::string& uid, BubbleReductionInventory::ReductionType) { OnBubbleReductionTimeOutUID(uid); });
  Beast::Awake();
}

// Lets go of the events before the base class tears down, so no handler can reach a half-destroyed
// boss.
void BeastBoss::OnDestroy() {
  _subscriptions.Clear();
  _healedSubscription.Reset();
  Beast::OnDestroy();
}

}  // namespace thornveil
