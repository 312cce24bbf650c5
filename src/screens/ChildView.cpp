/*
 * Edits one child through the family and has the corner redraw the result. Show keeps a copy of
 * the child, the actions take the id from it, and the corner's Refresh comes back through Show
 * with the changed record. Removal takes two calls: Remove opens the confirm step, and
 * ConfirmRemove acts only while that step is shown. What the family throws becomes text, returned
 * to the keyboard by Rename and passed to the corner by the others.
 */
#include "screens/ChildView.hpp"

#include "engine/Engine.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"
#include "screens/ChildButton.hpp"
#include "screens/CornerScript.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/NameKeyboard.hpp"

namespace zorva {

namespace {
constexpr Color kOtherAvatar{1, 1, 1, 0.45f};

}  // namespace

void ChildView::Show(const Child& child) {
    child_ = child;
    if (picture) picture->image = AvatarPicture(child.avatar);
    if (name) name->text = child.name;
    // Buttons are matched by object name, so an avatar that none of them carries leaves them all
    // dimmed.
    for (auto& a : avatars)
        if (a) a->tint = a->object().name() == child.avatar ? Color::White() : kOtherAvatar;
    // A confirm step left open for the previous child must not carry over to this one.
    if (confirm) confirm->SetShown(false);
}

void ChildView::Rename() {
    if (!keyboard || child_.id == 0) return;
    // Captured by value, so the typed name goes to the child the keyboard was opened for, even if
    // Show replaces child_ meanwhile.
    int64_t id = child_.id;
    keyboard->Open(Tr(engine(), "A new name for {name}", {{"name", child_.name}}), child_.name,
                   [this, id](const std::string& typed) -> std::optional<std::string> {
                       Family* family = Session::Of(engine()).family();
                       if (!family) return Tr(engine(), "The list of children cannot be opened");
                       try {
                           family->Rename(id, typed);
                       } catch (const std::exception& e) {
                           // The reason goes back to the keyboard as text; nullopt below means the
                           // name was accepted.
                           return e.what();
                       }
                       if (corner) corner->Refresh(id);
                       return std::nullopt;
                   });
}

void ChildView::ChooseAvatar(Picture* button) {
    Family* family = Session::Of(engine()).family();
    if (!button || !family || child_.id == 0) return;
    try {
        // The object's name is itself the avatar that gets stored, the same name Show compares
        // when tinting.
        family->SetAvatar(child_.id, button->object().name());
    } catch (const std::exception& e) {
        if (corner) corner->Notify(e.what());
        return;
    }
    if (corner) corner->Refresh(child_.id);
}

void ChildView::Remove() {
    if (child_.id == 0 || !confirm) return;
    if (Session::Of(engine()).household() &&
        Session::Of(engine()).household()->Children().size() <= 1) {
        if (corner) corner->Notify(Tr(engine(), "The only child cannot be removed"));
        return;
    }
    if (confirmText)
        confirmText->text = Tr(engine(),
                               "Remove {name}? A copy of {name}'s progress is kept in the removed "
                               "folder.",
                               {{"name", child_.name}});
    confirm->SetShown(true);
}

void ChildView::ConfirmRemove() {
    Family* family = Session::Of(engine()).family();
    // The step is closed before anything is removed, so a second tap finds it hidden and stops
    // here.
    if (!family || !confirm || !confirm->shownSelf()) return;
    confirm->SetShown(false);
    auto current = Session::Of(engine()).household()->Current();
    // Refresh below leads to Show, which overwrites child_, so the name is copied for the message.
    std::string gone = child_.name;
    try {
        // The child playing goes: the record is saved to that child's file, so the copy kept
        // holds it, and another child's save takes its place before the files move.
        if (current && current->id == child_.id)
            for (const Child& other : Session::Of(engine()).household()->Children())
                if (other.id != child_.id) {
                    Session::Of(engine()).household()->Choose(other);
                    break;
                }
        auto kept = family->Remove(child_.id);
        if (corner) {
            // No id is passed because the selected child is gone; the corner then falls back to
            // the child playing, or to the first in its list.
            corner->Refresh(std::nullopt);
            corner->Notify(Tr(engine(), "{name} was removed; a copy is kept in {folder}",
                              {{"name", gone}, {"folder", kept.string()}}));
        }
    } catch (const std::exception& e) {
        if (corner) corner->Notify(e.what());
    }
}

void ChildView::Keep() {
    if (confirm) confirm->SetShown(false);
}

void ChildView::Bind(ClassBuilder<ChildView>& b) {
    b.Field("picture", &ChildView::picture)
        .Field("name", &ChildView::name)
        .Field("avatars", &ChildView::avatars)
        .Field("confirm", &ChildView::confirm)
        .Field("confirmText", &ChildView::confirmText)
        .Field("keyboard", &ChildView::keyboard)
        .Field("corner", &ChildView::corner);
    b.Operation("Rename", &ChildView::Rename)
        .Operation("ChooseAvatar", &ChildView::ChooseAvatar)
        .Operation("Remove", &ChildView::Remove)
        .Operation("ConfirmRemove", &ChildView::ConfirmRemove)
        .Operation("Keep", &ChildView::Keep);
}

}  // namespace zorva
