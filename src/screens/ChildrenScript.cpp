#include "screens/ChildrenScript.hpp"

#include "engine/Controls.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"
#include "model/Session.hpp"
#include "screens/ChildButton.hpp"
#include "screens/FamilyControl.hpp"

namespace zorva {

namespace {
// Up to four children a row at full size; more share two rows in smaller cells.
constexpr Vec2 kBigCell{250, 270};
constexpr Vec2 kSmallCell{200, 250};
constexpr int kBigColumns = 4;
constexpr int kSmallColumns = 6;
}  // namespace

void ChildrenScript::OnLoad() {
    if (!Session::Of(engine()).household()) {
        engine().Log("the children's screen opened without a family");
        return;
    }
    auto children = Session::Of(engine()).household()->Children();
    if (auto* grid = object().Get<GridLayout>()) {
        bool many = children.size() > 2 * kBigColumns;
        grid->cellSize = many ? kSmallCell : kBigCell;
        grid->columns = many ? kSmallColumns : kBigColumns;
    }
    for (const Child& child : children)
        PlacePart(engine(), part, object(), object().position, [&](Object& button) {
            button.SetName("Child" + std::to_string(child.id));
            if (auto* b = button.Get<ChildButton>()) b->Show(child);
        });
}

void ChildrenScript::Bind(ClassBuilder<ChildrenScript>& b) {
    b.Field("part", &ChildrenScript::part);
}

}  // namespace zorva
