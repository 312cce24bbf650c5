// Hides its object when its scene starts, on every platform but iOS.
#pragma once

#include <string_view>

#include "engine/Object.hpp"

namespace zorva {

// Whether the engine's platform name is one of iOS's: "iOS", "iPhone", "iPad".
bool IsIos(std::string_view platform);

class ISOcheck : public Component {
  private:
    Ref<Object> gObject;  // the component's own object

  public:
    void OnStart() override;

    static void Bind(ClassBuilder<ISOcheck>& b);
};

}  // namespace zorva
