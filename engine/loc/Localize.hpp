#pragma once
// Keeps a text element translated: it writes its term's translation into the text when it is
// enabled and again at once whenever the language changes.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class Text;

class Localize : public Component {
 public:
  Localize() = default;
  explicit Localize(std::string term) : term_(std::move(term)) {}

  Handle<Text> target;  // the text of the same object when unset

  // Gives a text element its term: the translation at once, and again whenever the language
  // changes while the element is enabled. Answers the text (nothing for none).
  static Text* Attach(Text* text, std::string term);

  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);
  // Writes the translation; unless forced, only when the language or term changed since the
  // last write.
  void OnLocalize(bool force = false);
  int ApplyCount() const { return applies_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
  std::string appliedLanguage_;
  std::string appliedTerm_;
  Subscription languageChanged_;
  int applies_ = 0;
};

}  // namespace thornveil::engine
