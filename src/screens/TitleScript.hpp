// The title timer: the title scene shows until the game clock reaches `time`,
// then the main menu opens.
#pragma once

#include "engine/Object.hpp"

namespace zorva {

class TitleScript : public Component {
  public:
    float time = 0;  // game seconds since the app started at which the main menu opens

    void OnFrame() override;

    static void Bind(ClassBuilder<TitleScript>& b);
};

}  // namespace zorva
