#pragma once

namespace engine {
class GameObject;
}
class RateUsWindow;

// Lays out the cloud restore dialog inside the scene "restoreProgress": its panel goes under the
// shared root beside the rate window's, and the dialog component onto the scene's canvas.
void BuildCloudRestoreDialog(engine::GameObject& canvas, engine::GameObject& root, RateUsWindow& rate);
