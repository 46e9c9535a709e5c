#pragma once
// The follow-us panel: links to the studio's video channel, social page and photo account; each
// pays a coin prize the first time it is opened and then shows a tick.
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Text;
}  // namespace engine

class SubscribeController : public engine::Component {
public:
    enum class Link { YouTube = 0, FaceBook = 1, Instagram = 2 };

    engine::Handle<engine::GameObject> _gameObj;
    engine::Handle<engine::AnimationPlayer> _anim;
    engine::Handle<engine::Button> _btnShow, _btnClose, _btnYouTube, _btnFaceBook, _btnInstagram;
    engine::Handle<engine::GameObject> _checkYouTube, _checkFaceBook, _checkInstagram;
    engine::Handle<engine::Text> _textPrizeYouTube, _textPrizeFaceBook, _textPrizeInstagram;
    int PrizeYouTube = 300, PrizeFaceBook = 300, PrizeInstagram = 300;
    std::string UrlYouTube = "https://www.youtube.com/@drovikgames";
    std::string UrlFaceBook = "https://www.facebook.com/drovikgames";
    std::string UrlInstagram = "https://www.instagram.com/drovikgames";

    void OnEnable() override;
    void OnDisable() override;
    void Open();
    void Close();
    void OnLinkClick(Link link);
    bool isOpen() const { return open_; }

private:
    engine::Routine After(double seconds, Link link, bool paid);
    bool open_ = false;
};
