// Sizes the square cells of a grid panel to the panel when its scene starts:
// a fifth of the width on a tall panel, a quarter of the height otherwise.
#pragma once

#include "engine/Controls.hpp"

namespace zorva {

class PanelResize : public Component {
  public:
    float width = 0;  // the panel's, read when the scene starts
    float height = 0;

  private:
    Vec2 newSize;  // the cell size, width and height equal

  public:
    void OnStart() override;

    static void Bind(ClassBuilder<PanelResize>& b);

  private:
    void GetSize();
};

}  // namespace zorva
