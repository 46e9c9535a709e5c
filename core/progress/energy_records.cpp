/*
 * Adds, removes and finds entries of the saved notifications array. Each operation starts by
 * copying the array into list_, and those that change something copy it back, so the array alone
 * counts between calls.
 */
#include "core/progress/energy_records.h"

#include <algorithm>

namespace ProgressRecords {

void Notifications::Rebuild() { list_.assign(notifications.begin(), notifications.end()); }

void Notifications::Store() { notifications.assign(list_.begin(), list_.end()); }

// Duplicates are let in: Remove drops every match, while GetNotificationId returns the first.
void Notifications::Add(int id, const std::string& name) {
    Rebuild();
    list_.push_back(Notification{name, id});
    Store();
}

void Notifications::Remove(int id) {
    Rebuild();
    std::erase_if(list_, [id](const Notification& n) { return n.id == id; });
    Store();
}

void Notifications::Remove(const std::string& name) {
    Rebuild();
    std::erase_if(list_, [&name](const Notification& n) { return n.name == name; });
    Store();
}

int Notifications::GetNotificationId(const std::string& name) {
    Rebuild();
    for (const auto& n : list_)
        if (n.name == name) return n.id;
    return -1;
}

}  // namespace ProgressRecords
