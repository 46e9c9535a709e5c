#pragma once
// The layout of a comic, read from content/comics/<name>.json: the pages, their panels (a picture
// with speech bubbles and captions), the speed of the fades and the buttons. Canvas units of the
// 1920×1080 canvas, y up, positions from the centre (bubbles from their panel's centre, words
// from their bubble's centre).
#include <string>
#include <vector>

#include "engine/core/math.h"

struct ComicsBubbleDef {
    std::string sprite;  // empty: words without a balloon
    engine::Vec2 position{};
    engine::Vec2 size{400, 200};
    std::string key;  // the words, from the text tables
    engine::Vec2 textPosition{};
    engine::Vec2 textSize{};  // zero: 80 % of the bubble
    int fontSize = 40;
    bool bold = false;
    engine::Color color{0.176f, 0.165f, 0.196f, 1};
};

struct ComicsPanelDef {
    std::string art;
    engine::Vec2 position{};
    engine::Vec2 size{600, 400};
    std::vector<ComicsBubbleDef> bubbles;
};

struct ComicsButtonDef {
    engine::Vec2 position{700, -420};
    engine::Vec2 size{420, 140};
    std::string sprite = "ui/button_green";
    std::string labelKey;
    int labelSize = 64;
};

struct ComicsLayout {
    std::string backdrop = "comics/page";
    engine::Color background{0.176f, 0.165f, 0.196f, 1};
    float speed = 0.02f;
    std::vector<std::vector<ComicsPanelDef>> pages;
    ComicsButtonDef button;
    ComicsButtonDef firstButton;
};

// A missing or unreadable file, or a bad entry, is logged once and leaves the defaults (a missing
// page is an empty one, so the comic still runs to its button).
ComicsLayout LoadComicsLayout(const std::string& resource);
ComicsLayout ParseComicsLayout(const std::string& text, const std::string& resource);
