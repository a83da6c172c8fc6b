#include "game/museum/ExplorerPanel.hpp"

#include <functional>

#include "engine/core/Handle.hpp"
#include "game/king/Request_Panel.hpp"

namespace thornveil {

namespace {
// The sub-panel that answers the request panel; one request panel holds one.
ExplorerPanel* answering = nullptr;
}  // namespace

void ExplorerPanel::Awake() {
  answering = this;
  Request_Panel::isExplorerAdAboutToWatch =
      std::function<bool()>([] { return answering && answering->IsAdAboutToWatch(); });
}

void ExplorerPanel::OnDestroy() {
  if (answering != this) return;
  answering = nullptr;
  Request_Panel::isExplorerAdAboutToWatch = std::function<bool()>();
}

ExplorerPanel::~ExplorerPanel() {
  if (answering == this) answering = nullptr;
}

}  // namespace thornveil
