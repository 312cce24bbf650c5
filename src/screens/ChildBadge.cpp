/*
 * Fills the badge once, when its object starts, from the household's current child, and hides the
 * whole object if there is none to show.
 */
#include "screens/ChildBadge.hpp"

#include "engine/Engine.hpp"
#include "model/Session.hpp"
#include "screens/ChildButton.hpp"
#include "screens/FamilyControl.hpp"

namespace zorva {

void ChildBadge::OnStart() {
    auto* family = Session::Of(engine()).household();
    // No household, a single child and no current child all give nullopt, so one test covers them.
    auto current = family && family->ChildCount() >= 2 ? family->Current() : std::nullopt;
    if (!current) {
        object().SetShown(false);
        return;
    }
    if (avatar) avatar->image = AvatarPicture(current->avatar);
    if (label) label->text = current->name;
}

void ChildBadge::Switch() { engine().LoadScene(kChildrenScene); }

void ChildBadge::Bind(ClassBuilder<ChildBadge>& b) {
    b.Field("avatar", &ChildBadge::avatar).Field("label", &ChildBadge::label);
    b.Operation("Switch", &ChildBadge::Switch);
}

}  // namespace zorva
