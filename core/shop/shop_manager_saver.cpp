/*
 * Converts four of the catalogue's item lists to XML text and back, with file saving and loading
 * on top. Save writes what ToText builds, and Load hands the file's text to LoadFromText. Both
 * directions take their element names from the same ListForm constants, which keeps writer and
 * reader in step. Levels, mini-games and the starting names are not part of this form.
 */
#include "core/shop/shop_manager_saver.h"

#include <cstdint>
#include <pugixml.hpp>
#include <sstream>

#include "core/config/xml_scalar.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace {
// The pair of names for one list: the outer element and the one repeated inside it, such as "cars"
// and "car". Changing a pair makes lists in files written earlier read as empty.
struct ListForm {
    const char* list;
    const char* element;
};
constexpr ListForm kSuits{"suits", "suit"}, kGuns{"guns", "gun"}, kCars{"cars", "car"},
    kUpgrades{"upgrades", "upgrade"};

void WriteList(pugi::xml_node root, ListForm form, const std::vector<ShopManager::Item>& items) {
    // The outer element is written for an empty list too.
    pugi::xml_node list = root.append_child(form.list);
    for (const auto& item : items) {
        pugi::xml_node e = list.append_child(form.element);
        e.append_child("name").text().set(item.name.c_str());
        e.append_child("price").text().set(xml::FormatInt(item.price).c_str());
        e.append_child("isPremium").text().set(xml::FormatBool(item.isPremium).c_str());
        e.append_child("silverKeysToOpen").text().set(xml::FormatInt(item.silverKeysToOpen).c_str());
        e.append_child("goldenKeysToOpen").text().set(xml::FormatInt(item.goldenKeysToOpen).c_str());
    }
}

// A missing child reads as empty text in pugixml, so an absent number and an unparsable one both
// end in the fallback. The limits passed to the parser keep the cast to int within range.
int ReadInt(pugi::xml_node e, const char* name, int fallback) {
    auto v = xml::ParseInt(e.child(name).text().get(), INT32_MIN, INT32_MAX);
    return v ? static_cast<int>(*v) : fallback;
}

std::vector<ShopManager::Item> ReadList(pugi::xml_node root, ListForm form) {
    std::vector<ShopManager::Item> items;
    // pugixml returns null nodes for missing elements, so a missing list ends the loop at once and
    // gives an empty vector. Elements with other names are skipped.
    for (pugi::xml_node e = root.child(form.list).child(form.element); e; e = e.next_sibling(form.element)) {
        ShopManager::Item item;
        item.name = e.child("name").text().get();
        item.price = ReadInt(e, "price", 0);
        auto premium = xml::ParseBool(e.child("isPremium").text().get());
        item.isPremium = premium.value_or(false);
        item.silverKeysToOpen = ReadInt(e, "silverKeysToOpen", 0);
        item.goldenKeysToOpen = ReadInt(e, "goldenKeysToOpen", 0);
        items.push_back(std::move(item));
    }
    return items;
}
}  // namespace

std::string ShopManagerSaver::ToText() const {
    pugi::xml_document doc;
    // With its own declaration node the document names its encoding, and pugixml does not add a
    // default declaration when saving.
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("ShopManager");
    WriteList(root, kSuits, suits);
    WriteList(root, kGuns, guns);
    WriteList(root, kCars, cars);
    WriteList(root, kUpgrades, upgrades);
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

bool ShopManagerSaver::Save(const std::filesystem::path& path) const {
    if (engine::WriteFileAtomically(path, ToText())) return true;
    engine::Log::Warning("The catalogue file " + path.string() + " can't be written");
    return false;
}

std::optional<ShopManagerSaver> ShopManagerSaver::Load(const std::filesystem::path& path) {
    auto text = engine::ReadFile(path);
    if (!text) {
        engine::Log::Warning("The catalogue file " + path.string() + " can't be read");
        return std::nullopt;
    }
    return LoadFromText(*text);
}

std::optional<ShopManagerSaver> ShopManagerSaver::LoadFromText(std::string_view text) {
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(text.data(), text.size());
    pugi::xml_node root = doc.document_element();
    // The root name is checked as well, so well-formed XML of another kind is refused instead of
    // being read as four empty lists.
    if (!parsed || std::string_view(root.name()) != "ShopManager") {
        engine::Log::Warning("The text is no catalogue file");
        return std::nullopt;
    }
    ShopManagerSaver saver;
    saver.suits = ReadList(root, kSuits);
    saver.guns = ReadList(root, kGuns);
    saver.cars = ReadList(root, kCars);
    saver.upgrades = ReadList(root, kUpgrades);
    return saver;
}
