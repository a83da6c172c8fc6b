#pragma once
// A short trail of fog holes behind a moving unit. Each tick places one of its two hole objects
// at the unit and, when it reveals objects, shows the fog objects around it for a while: in
// every four ticks each of its two lists of shown objects is hidden again once. A stay-still
// revealer keeps one hole and hides nothing until it is turned off.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Of_War_Object_SetActive;

class Fog_Of_War_Temporary_Revealer : public engine::Component {
 public:
  // The layer mask of the fog objects' triggers.
  static constexpr unsigned FOG_OBJECT_MASK = 512;
  static constexpr float TIMER_ROUNDING = 1e-4f;

  std::vector<engine::Handle<engine::GameObject>> objsRevealer;
  // Radius of the object search.
  float scale = 0.0f;

  float ColliderDetectRange() const { return scale; }
  void TemporaryReveal(engine::GameObject* followObj, float scale, bool isStayStill, float targetTimer,
                       bool isRevealTree, bool isNotTurnOffObjsRevealer);
  void TurnOff();
  void Tick();
  std::size_t ShownCount() const {
    return _firstSetTemporaryRevealObjects.size() + _secondSetTemporaryRevealObjects.size();
  }

  void Update() override;

 private:
  using List = std::vector<engine::Handle<Fog_Of_War_Object_SetActive>>;
  static void HideAll(List& list);
  bool Holds(const Fog_Of_War_Object_SetActive* fog) const;

  List _firstSetTemporaryRevealObjects, _secondSetTemporaryRevealObjects;
  int _revealStackCount = 0;
  int _revealStackToTurnOffCount = 0;
  float _timer = 1.0f, _timerMax = 1.0f;
  engine::Handle<engine::GameObject> _followObject;
  bool _isStayStill = false;
  bool _isRevealObject = false;
  bool _isTurnOff = false;
};

}  // namespace thornveil
