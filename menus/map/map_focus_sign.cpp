/*
 * Copies the focus object's active flag to the sign and, while the focus is active, its scale to
 * this object, so the sign scales about the point.
 */
#include "menus/map/map_focus_sign.h"

#include "engine/object/game_object.h"

void MapFocusSign::Follow() {
    engine::GameObject* from = focus.Get();
    engine::GameObject* to = sign.Get();
    if (!from || !to) return;
    if (to->activeSelf() != from->activeSelf()) to->SetActive(from->activeSelf());
    if (from->activeSelf()) transform().SetLocalScale(from->transform().localScale());
}
