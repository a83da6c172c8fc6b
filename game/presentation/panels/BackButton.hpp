#pragma once
// The device's back key (Escape): presses the first shown close button of the panel on top,
// and offers the exit panel when nothing is open.
#include <memory>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class BackButton : public engine::Component {
 public:
  struct BackButtonData {
    std::weak_ptr<Base_Panel::CloseButtons> closeButtons;
  };

  static engine::InstanceSlot<BackButton> Instance;

  void BackButtonTap();
  bool IsAnyPanelOpened() const;
  const std::vector<BackButtonData>& BackButtonDatas() const { return _backButtonDatas; }
  const std::vector<engine::Handle<Base_Panel>>& Panels() const { return _panels; }

  void OnBasePanelInit(Base_Panel* panel);
  void OnBackButtonPressedOnPanel(const Base_Panel::CloseButtonsPtr& btnsClose, bool isActive);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~BackButton() override { Instance.Release(this); }

 private:
  std::vector<BackButtonData> _backButtonDatas;
  std::vector<engine::Handle<Base_Panel>> _panels;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
