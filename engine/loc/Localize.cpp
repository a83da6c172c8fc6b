/*
 * Ties a text element to a term: enabling subscribes to the language change event and writes the
 * translation, disabling drops the subscription.
 */
#include "engine/loc/Localize.hpp"

#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil::engine {

Text* Localize::Attach(Text* text, std::string term) {
  if (!text) return nullptr;
  // Written directly because SetTerm writes only while the component is active and enabled.
  text->SetText(Localization::GetTranslation(term));
  auto* localize = text->gameObject().GetComponent<Localize>();
  if (!localize) localize = text->gameObject().AddComponent<Localize>();
  localize->target = text;
  localize->SetTerm(std::move(term));
  return text;
}

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  if (IsActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize(bool force) {
  Text* t = target ? target.Get() : gameObject().GetComponent<Text>();
  if (!t || term_.empty()) return;
  std::string language = Localization::CurrentLanguage();
  // Both must match the last write, so repeated enabling costs no text update.
  if (!force && language == appliedLanguage_ && term_ == appliedTerm_) return;
  t->SetText(Localization::GetTranslation(term_, language));
  appliedLanguage_ = language;
  appliedTerm_ = term_;
  ++applies_;
}

void Localize::OnEnable() {
  languageChanged_ = Localization::onLocalizeEvent().Subscribe([this] { OnLocalize(); });
  // Catches up with a language change that happened while disabled.
  OnLocalize();
}

void Localize::OnDisable() { languageChanged_.Reset(); }

}  // namespace thornveil::engine
