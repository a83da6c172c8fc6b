/*
 * Requests a template at most once, on start or on demand, and instantiates it under its own
 * object when the loader calls back.
 */
#include "game/foundation/TemplateLoader.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/GetAsset.hpp"

namespace thornveil {

void TemplateLoader::Start() {
  if (!_isSkipLoadOnStart) LoadNow();
}

void TemplateLoader::LoadNow() {
  if (_isLoaded) return;
  // Set before the load is requested, so a repeated call cannot create a second instance; IsLoaded
  // therefore reports the request, not the arrival.
  _isLoaded = true;
  if (!GetAsset::Instance) return;
  engine::Handle<engine::GameObject> self(&gameObject());
  GetAsset::Instance->Load(
      [self](GetAsset::TemplatePtr t) {
        engine::TemplateLibrary::Instantiate(t.get(), self.Get());
      },
      &templateAA, {}, false);
}

}  // namespace thornveil
