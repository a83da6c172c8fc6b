/*
 * Runs a pool of sound objects and counts those in use, which PlaySoundEffect reads to turn
 * requests away when busy. Awake registers a template with an audio source and a returner, unless
 * its key is already taken.
 */
#include "game/presentation/audio/Audio_Pooling.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "game/foundation/Pooling_Returner.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Audio_Pooling> Audio_Pooling::Instance;

void Audio_Pooling::Awake() {
  Pooling::Awake();
  if (!Instance.ClaimFirst(this)) return;
  if (!TemplateLibrary::Has(TEMPLATE_KEY))
    TemplateLibrary::Register(TEMPLATE_KEY, [](GameObject& o) {
      o.SetName("Sfx");
      o.AddComponent<AudioSource>();
      o.AddComponent<Pooling_Returner>();
    });
  // A template set beforehand is kept.
  if (!_template) _template = std::make_shared<Template>(Template{TEMPLATE_KEY, nullptr});
}

void Audio_Pooling::OnDestroy() { Instance.Release(this); }

bool Audio_Pooling::IsUsingObjectOverload() const { return GetCurrentSfxObjectAmount() >= OVERLOAD_AMOUNT; }

int Audio_Pooling::GetCurrentSfxObjectAmount() const {
  int n = 0;
  // Empty handles don't count towards the 30 that mark overload.
  for (auto& h : UsingObjects())
    if (h) ++n;
  return n;
}

}  // namespace thornveil
