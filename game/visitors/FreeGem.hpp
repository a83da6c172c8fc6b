#pragma once
// The free-gem totem. On a decoration site it makes the first such site cost 1 to build; once
// built it gives one small gem gift per cooldown through its bubble and the free-gem panel: free
// the very first time and always with the gem-totem upgrade, else for a rewarded ad.
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/json/Json.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/visitors/FreeGemData.hpp"
#include "game/world/Free_Gem_Site.hpp"

namespace thornveil {

class Object_Resources;

class FreeGem : public Free_Gem_Site {
 public:
  enum class FreeGemType { None = 0, Totem = 1 };

  static constexpr float BOUGHT_FIRE_Y = 6.75f;
  static constexpr float NOT_BOUGHT_FIRE_Y = 5.5f;
  static constexpr int FREE_GEM_REWARD_GOOGLE = 10;
  static constexpr int FREE_GEM_REWARD_IOS = 10;
  static constexpr int FREE_GEM_REWARD_BOUGHT = 100;
  static constexpr float HEIGHT_OFFSET = 7.5f;
  static constexpr float HINT_ZOOM = 19.0f;
  static constexpr float HINT_ZOOM_LERP_TIMER = 1.0f;
  static constexpr int OVERRIDE_MAXIMUM_FREE_GEM_PER_DAY = 1;
  static constexpr int OVERRIDE_MAXIMUM_FREE_GEM_PER_DAY_IOS = 1;
  static constexpr int OVERRIDE_MAXIMUM_FREE_GEM_PER_DAY_BOUGHT = 1;
  static constexpr float BOUGHT_IAP_CD = 36000.0f;
  static constexpr float NOT_BOUGHT_IAP_CD = 86400.0f;

  // Raised with the totem's position whenever a built totem refreshes: the upgrade's seller
  // comes to stand beside it.
  static inline engine::Event<glm::vec3> onGemTotemHad;
  // Raised once the shop is open after a tap on a resting totem or a claim with none left: the
  // shop scrolls to its gem section.
  static inline engine::Event<> onGoToGemSection;
  static void OpenShopOnGemSection();
  // Raised by the store with every granted product; the totem listens for its upgrade.
  static inline engine::Event<std::string> onProductGranted;

  FreeGemType _freeGemType = FreeGemType::Totem;
  engine::Handle<engine::GameObject> _bubbleObject;
  engine::Handle<engine::GameObject> _tapListenerObject;
  engine::Handle<Object_Resources> _objectResource;
  int _maxAdWatchAmount = 1;
  float _tapFocusOffset = 0.0f;
  engine::Handle<engine::GameObject> _particleObject;
  engine::Handle<engine::GameObject> _shadowObject;
  engine::Handle<engine::GameObject> _firePulseObject;
  // The plinth and the totem itself: plain until the upgrade, gilded with it, and dimmed while
  // an upgraded totem rests. The totem's own look replaces its site's once the site is built.
  engine::Handle<engine::SpriteRenderer> _baseRenderer;
  engine::Handle<engine::SpriteRenderer> _totemRenderer;
  engine::SpritePtr _baseFreeSprite;
  engine::SpritePtr _baseSprite;
  engine::SpritePtr _totemFreeSprite;
  engine::SpritePtr _totemSprite;
  engine::SpritePtr _totemCooldownSprite;
  // Plays only on an upgraded totem.
  engine::Handle<engine::Animator> _totemAnimation;

  // The saved record of this totem in the current world, added on first use; null without a
  // building site or a save. Looked up by uid each time: the list may move.
  FreeGemData* SaveDatabase();
  bool IsReady() const;
  bool IsReachMaximumAdPerDay();
  // This totem's own claim is spent (or it has no record to claim on); the day's ad cap aside,
  // so an advert already watched is still paid.
  bool IsClaimUsedUp();
  static int GetMaximumAdPerDay() { return OVERRIDE_MAXIMUM_FREE_GEM_PER_DAY; }
  static bool IsBoughtIAP();
  static int GetGemsAmount() { return IsBoughtIAP() ? FREE_GEM_REWARD_BOUGHT : FREE_GEM_REWARD_GOOGLE; }
  std::string GetLocalizeHeader() const;
  std::string GetLocalizeDescription() const;
  std::string SiteUid() const;

  void Refresh();
  // The first time a built totem is seen, a pointing hint above it with the camera gliding and
  // zooming onto it; once per save (the tap marks it done).
  void ShowFirstTimeHint();
  void SpriteUpdate(bool isFromUpgrade);
  // The claim has been paid: the totem rests. Counts one claim per call.
  void OnRewardGranted();
  void BubbleReduction();
  void OnFreeGemBubbleTap(engine::GameObject* tapObject);
  void OnBubbleReductionTimeOutUID(const std::string& uid, BubbleReductionInventory::ReductionType type);
  void OnIAPBought(const std::string& sku);
  void FreeGemInventory_onCooldownEnd(const std::string& uid);

  bool IsBubbleShown() const { return _bubbleObject && _bubbleObject->ActiveSelf(); }
  bool IsUpgradedLook() const { return upgradedLook_; }

  // Adds the "specialBuildings" member: the hotspring (revealed, bought, building, queue
  // users), every totem (claims, cooldown, upgraded) and the upgrade's merchant (state,
  // dismissals).
  // The hotspring, totems and merchant members of the run summary's special buildings.
  static void WriteSummary(engine::json::Writer& w);

  void Start() override;
  void OnDestroy() override;

 private:
  bool upgradedLook_ = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
