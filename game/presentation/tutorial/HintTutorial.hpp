#pragma once
// Pointing-hand hints, in the world or on a panel, at most one of each kind at a time.
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/tutorial/HintTutorial_Types.hpp"

namespace thornveil {

class HintTutorial : public engine::Component {
 public:
  using HintType = hint_tutorial::HintType;
  struct Data {
    engine::Handle<engine::GameObject> hint;
    HintType hintType = HintType::None;
    // Game time at which the hint appeared.
    double shownAt = 0.0;
  };

  static engine::InstanceSlot<HintTutorial> Instance;

  engine::TemplatePtr worldHintTemplate;
  engine::TemplatePtr canvasHintTemplate;

  // Where the drawn fingertip lies in the hand's picture, as fractions of its size from the top
  // left, and how far the finger reaches over a button's rim.
  static constexpr glm::vec2 FINGERTIP{0.6f, 0.93f};
  static constexpr float FINGER_REACH = 10.0f;
  // The point of the rim pointed at, right of the button's centre by this fraction of its width.
  static constexpr float RIM_POINT = 0.35f;

  void ShowInWorld(glm::vec3 spawnPosition, HintType hintType, engine::GameObject* parent = nullptr);
  void ShowInCanvas(glm::vec2 spawnPosition, HintType hintType, engine::GameObject* parent = nullptr);
  // Moves the shown canvas hand of the kind to stand over the button's upper rim with only the
  // fingertip on it, so the button's caption stays readable in every language. The hand keeps its
  // parent (the button or a part of it).
  void PointAtButtonRim(HintType hintType, engine::GameObject& button);
  void DeleteHint(HintType hintType);
  bool IsAlreadyHadSameHintType(HintType hintType);
  bool IsHadHintTutorial();
  glm::vec3 GetWorldHintPosition(HintType hintType);
  const std::vector<Data>& Datas() const { return _datas; }

  void Awake() override;
  void OnDestroy() override;
  ~HintTutorial() override { Instance.Release(this); }

 private:
  // Rows whose hint went away with its parent are forgotten.
  void DropGone();
  engine::GameObject* Spawn(const engine::TemplatePtr& t, HintType hintType, engine::GameObject* parent);

  std::vector<Data> _datas;
};

}  // namespace thornveil
