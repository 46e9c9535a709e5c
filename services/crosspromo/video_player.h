#pragma once
#include <memory>
#include <string>

// What plays a promotional video. The game has no video decoder, so the desktop player never gets
// ready and the overlay takes its no-video step; tests put in a player that does.
class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;
    virtual void Prepare(const std::string& url) = 0;
    virtual bool IsPrepared() const = 0;
    // True when the player can never get ready (no decoder): the overlay stops waiting at once.
    virtual bool Unavailable() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
};

class NoVideoPlayer : public IVideoPlayer {
public:
    void Prepare(const std::string&) override {}
    bool IsPrepared() const override { return false; }
    bool Unavailable() const override { return true; }
    void Play() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    void SetVolume(float) override {}
};
