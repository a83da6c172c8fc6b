#pragma once
// What a tap on a pink bean reads of it, so the request panel can collect one without knowing
// the visitors; the bean itself derives from it.
#include <string>

#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Pink_Bean_Site : public engine::Component {
 public:
  // The bean's save key, from where it lies.
  virtual const std::string& UID() = 0;
  // The bean's resource node; null when it has none.
  virtual Object_Resources* ObjectResource() const = 0;
  // Its bubble shows once the fog has uncovered it; only then can it be collected.
  virtual bool IsBubbleShown() const = 0;
};

}  // namespace thornveil
