#pragma once
// The pooled level templates "Ground", "Object_Decor", "Object_Collectible", "Object_Dynamic" and
// "Object_Trigger", laid out from content/world/WorldTemplates.xml.
#include <string>
#include <string_view>
#include <vector>

#include "core/config/xml_fields.h"
#include "world/ground/ground_strip_geometry.h"

namespace engine {
class World;
}

template <>
struct xml::EnumInfo<ground_strip::GroundStyle> {
    static constexpr std::string_view typeName = "GroundStyle";
    static constexpr std::pair<ground_strip::GroundStyle, std::string_view> members[] = {
        {ground_strip::GroundStyle::STRAIGHT, "STRAIGHT"},
        {ground_strip::GroundStyle::BEZIER, "BEZIER"},
        {ground_strip::GroundStyle::PIPE, "PIPE"}};
};
template <>
struct xml::EnumInfo<ground_strip::TextureStyle> {
    static constexpr std::string_view typeName = "TextureStyle";
    static constexpr std::pair<ground_strip::TextureStyle, std::string_view> members[] = {
        {ground_strip::TextureStyle::FIXED_WIDTH, "FIXED_WIDTH"},
        {ground_strip::TextureStyle::STRETCH, "STRETCH"},
        {ground_strip::TextureStyle::CONSTANT, "CONSTANT"}};
};

struct WorldTemplates {
    static constexpr std::string_view kXmlName = "WorldTemplates";
    static constexpr const char* kResourceName = "world/WorldTemplates";
    std::string groundMaterial = "Ground1";
    ground_strip::GroundStyle groundStyle = ground_strip::GroundStyle::STRAIGHT;
    ground_strip::TextureStyle groundTextureStyle = ground_strip::TextureStyle::CONSTANT;
    float groundTextureRepeatWidth = 8;
    float groundTextureRepeatHeight = 8;
    std::string groundSortingLayer = "Ground";
    int groundSortingOrder = 0;
    std::string decoMaterial = "Ground1Deco";
    ground_strip::GroundStyle decoStyle = ground_strip::GroundStyle::BEZIER;
    ground_strip::TextureStyle decoTextureStyle = ground_strip::TextureStyle::FIXED_WIDTH;
    float decoDepth = 0.8f;
    float decoOffsetY = 0.15f;
    std::string decoSortingLayer = "Ground";
    int decoSortingOrder = 1;
    std::string collectibleLayer = "Collectible";
    std::string objectLayer = "Object";

    // The settings from content/world/ (their defaults when missing or unreadable). A texture
    // repeat that isn't a number above 0, or a deco depth or offset that isn't a finite number,
    // gets its default, with one log line.
    static WorldTemplates Load();
    // What BringIntoRange changed, one field name each.
    std::vector<std::string> BringIntoRange();

    template <class V>
    void Fields(V& v) {
        v("groundMaterial", groundMaterial);
        v("groundStyle", groundStyle);
        v("groundTextureStyle", groundTextureStyle);
        v("groundTextureRepeatWidth", groundTextureRepeatWidth);
        v("groundTextureRepeatHeight", groundTextureRepeatHeight);
        v("groundSortingLayer", groundSortingLayer);
        v("groundSortingOrder", groundSortingOrder);
        v("decoMaterial", decoMaterial);
        v("decoStyle", decoStyle);
        v("decoTextureStyle", decoTextureStyle);
        v("decoDepth", decoDepth);
        v("decoOffsetY", decoOffsetY);
        v("decoSortingLayer", decoSortingLayer);
        v("decoSortingOrder", decoSortingOrder);
        v("collectibleLayer", collectibleLayer);
        v("objectLayer", objectLayer);
    }
};

// Registers the five templates with the world (settings read once, at registration).
void RegisterWorldTemplates(engine::World& world);
