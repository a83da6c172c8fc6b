#pragma once
// The request bubble over an idle worker group: the request the step runner offered (its step and
// the eight values the panel reads), the icon, tint and price it shows, the one tap path that
// either refuses with a toast and sends the group back to idle or opens the request, and the
// events on which a shown bubble asks again. The bubble's view parts (icon image, tap target,
// pivot, height) belong to the pooled bubble object the group holds while the bubble is up;
// being shown is the pivot's object being active.
//
// What it asks of later subsystems (the request panel, the king, the land planner, statues,
// healing houses, adverts) goes through the hooks below, which the scene assembly installs; an
// unset hook is a missing collaborator, whose test passes or whose call is skipped.
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/ui/Color.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/ReLogin_ReOrder_Data.hpp"

namespace thornveil::engine {
class Image;
}

namespace thornveil {

class Bubble_Height;
class Object_Resources;
class Worker;
class Worker_Group;

class Worker_Group_Hover : public engine::Component {
 public:
  // A bubble offered while the camera zooms in after a world switch waits this long.
  static constexpr float START_GAME_WAIT_TO_ENABLE_BUBBLE = 6.0f;
  static constexpr float BUBBLE_HEIGHT = 4.25f;
  static constexpr float BUBBLE_HEIGHT_DINO_WORKERS = 5.5f;
  // The tired and hurt hints stand this far above the bubble.
  static constexpr float HINT_HEIGHT = 4.5f;
  static constexpr float CAMERA_FOCUS_HEIGHT = 2.75f;
  // The hint a blocked request gets when it only lacks resources: the bubble stays white.
  static constexpr const char* FORCE_NOT_ENOUGH = "[FORCE_NOT_ENOUGH]";
  static constexpr const char* NEED_MORE_LAND = "warning_need_more_land";
  static constexpr const char* NEED_MORE_FARM = "warning_need_more_farm";
  static constexpr const char* SENSE_BUSY_KEY = "new_museum_try_again_btn";

  engine::Handle<Worker_Group> _workerGroup;

  // The class icons; the scene sets them, placeholders otherwise.
  engine::SpritePtr _spriteHunter, _spriteHarvester, _spriteWoodcutter, _spriteBuilder, _spriteFarmer, _spriteMiner;
  engine::SpritePtr _spriteBuffCasterSpeed, _spriteBuffCasterDamage;
  engine::SpritePtr _spriteDinoGathererStyle1, _spriteDinoHarvesterStyle1, _spriteDinoFighterStyle2,
      _spriteDinoGathererStyle2, _spriteDinoFighterStyle3, _spriteDinoHarvesterStyle3;
  engine::SpritePtr _spriteRest, _spriteHeal;
  engine::Color _redTint{0.92f, 0.26f, 0.24f, 1.0f};

  // The request last offered to the group: its step and the eight values its panel reads.
  ReLogin_ReOrder_Data request;
  bool hasRequest = false;
  std::string BossUID;
  // The last tap came from the after-load replay.
  bool _isFromLogin = false;
  // The shown state a worker that leaves for a while remembers.
  bool IsBubbleEnableBefore = false;

  // Raised each time a request is offered; the automatic orders tap it.
  engine::Event<> onActionAutoOrder;
  // (workerType, requestContents, requestOrder, currentWorkerAmount)
  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWorkerGroupRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWorkerGroupRequestBubbleTap;

  // Requests opened by this bubble since it was made; the run summary shows it.
  int requestsOpened = 0;

  Worker_Group_Hover();
  void Awake() override;
  void OnDestroy() override;

  // ---- offering and showing ----
  void OnActionOrderRequested(const Deck_Data::Step& step, int tier, bool isCleanUpStump, int farmTier, bool isHealing,
                              int beastLv, const std::string& hint, bool isUpgrade, bool isMarble);
  // Picks the icon and what the bubble follows.
  void ReadyToOrder();
  void TurnOnHover();
  void TurnOffHover();
  bool IsBubbleEnable() const;
  // Shows or hides the bubble as it stands, offering nothing new.
  void OnlySetBubbleActive(bool isShow);
  // Computes the proposed price and whether the world's storage holds it.
  bool IsCostEnough();
  // The delayed show after a world-switch zoom: only when the group has no current work.
  void WaitPortalCutScene();

  // ---- taps ----
  void OnTap(bool isAutoTap, bool isFromLogin, bool isBypassTemporaryIdlePos, const std::string& bossUID);
  void OnWorkerGroupBubbleTap(engine::GameObject* tapObject);
  void OnWorkerTap(Worker_Group* group);

  // ---- what it shows ----
  // The request contents the analytics and tutorial events carry ("cutWood", "heal", ...).
  std::string GetParam2() const;
  bool IsHealOrRestBubbleUsing() const;
  // The icon is the rest icon: the group's stamina is spent.
  bool IsRestIcon() const { return IsIcon(_spriteRest); }
  bool IsRewardedRequestAble() const;
  bool IsRedIconUsing() const { return _isRedIconUsing; }
  const engine::SpritePtr& CurrentIconSprite() const { return _currentIconSprite; }
  engine::Color CurrentIconColor() const { return _currentIconColor; }
  const std::string& Hint() const { return request.hint; }
  bool IsFromLogin() const;
  void IsFromLogin(bool value) { _isFromLogin = value; }

  Worker_Group* WorkerGroup() const;
  const Deck_Data::Step& Step() const { return request.step; }
  void Step(const Deck_Data::Step& step) { request.step = step; }
  // The price the request panel settled (the commander reads it); none until it does.
  const std::optional<Deck_Data::Cost>& Cost() const { return _cost; }
  void Cost(const std::optional<Deck_Data::Cost>& cost) { _cost = cost; }
  // The price IsCostEnough last computed for the offered request; none before.
  const std::optional<Deck_Data::Cost>& ProposeCost() const { return _proposeCost; }

  // ---- the pooled bubble object's parts, held while the group holds the object ----
  engine::Handle<engine::Image> _workImage;
  engine::Handle<engine::GameObject> _tapListenerObject;
  engine::Handle<engine::GameObject> _pivotHover;
  engine::Handle<Bubble_Height> _bubbleHeight;
  void SetupFromPooling(engine::Image* workImage, engine::GameObject* tapListenerObject, engine::GameObject* pivotHover,
                        Bubble_Height* bubbleHeight);
  void CleanFromPooling();
  engine::GameObject* PivotHover() const { return _pivotHover.Get(); }
  engine::GameObject* TapListenerObject() const { return _tapListenerObject.Get(); }
  engine::Image* WorkImage() const { return _workImage.Get(); }

  // ---- hooks into later subsystems ----
  // The request panel opens a request: (isFromLogin, isAutoTap, group, step, tier, isCleanUpStump,
  // farmTier, isHealing, beastLv, hint, isMarble, adTime).
  using OpenRequest = std::function<void(bool, bool, Worker_Group*, const Deck_Data::Step&, int, bool, int, bool, int,
                                         const std::string&, bool, float)>;
  static inline engine::RunValue<OpenRequest> openRequest;
  // A panel is open, or the automatic orders are showing the request panel.
  static inline engine::RunValue<std::function<bool()>> isAnyPanelOpen;
  static inline engine::RunValue<std::function<bool()>> isRequestPanelActive;
  // Another builder group works on this group's upgrade target.
  static inline engine::RunValue<std::function<bool(const Worker_Group*)>> isAnyBuilderUpgradingTarget;
  // A free node of the class is left (the king raises his need for more land when not).
  static inline engine::RunValue<std::function<bool(worker_group::Classes)>> isHadAvailableCutterResource;
  // The proposed price of the bubble's offered request.
  static inline engine::RunValue<std::function<Deck_Data::Cost(const Worker_Group_Hover&)>> calculateCost;
  // The land planner: the site held for (or next given to) a builder; whether one is held.
  static inline engine::RunValue<std::function<Object_Resources*(Worker*, bool)>> getTargetToBuilt;
  static inline engine::RunValue<std::function<bool(const Worker*)>> isBuilderInList;
  // The statue controller: the statue waiting for the group's order.
  static inline engine::RunValue<std::function<Object_Resources*(Worker_Group*, bool)>> getReadyToOrderStatue;
  static inline engine::RunValue<std::function<void(Worker_Group*)>> tryToTurnToRewardedRequestBubble;

 private:
  void ApplyTint(bool isRed);
  bool IsRestIconWanted() const;
  bool IsIcon(const engine::SpritePtr& sprite) const;
  bool IsRedNow() const;
  void ReAsk();
  void BuilderRecheckRedIcon();
  void Refuse(bool isFromLogin, const char* toastKey);
  void RaiseRequestEvent(Scene_Events::OnRequest& event) const;
  void ShowRestHint();
  void ShowHealHint();
  void DoneRestHint();
  void DoneHealHint();

  void OnResourceDead(Object_Resources* node);
  void OnResourceCleaned(Object_Resources* node);
  void OnResourceStored();
  void OnWorkOrdered(Worker_Group* group);
  void OnHuntOrdered(Worker_Group* group);
  void OnHealOrdered(Worker_Group* group);
  void OnWorkerAmountChanged();
  void OnBuildingUpgraded();

  engine::SpritePtr _currentIconSprite;
  engine::Color _currentIconColor = engine::Color::White();
  std::optional<Deck_Data::Cost> _cost;
  std::optional<Deck_Data::Cost> _proposeCost;
  bool _isRedIconUsing = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
