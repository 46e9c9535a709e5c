#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/config/xml_fields.h"

namespace ProgressRecords {

// The fuel barrel's saved part.
struct EnergyConfig {
    static constexpr std::string_view kXmlName = "EnergyConfig";
    static constexpr std::string_view kTypeName = "Progress+EnergyConfig";
    int energy = 0;
    std::string lastAddedDate;               // start of the refill period, "dd.MM HH:mm:ss"
    std::string lastAdvertDate;              // last fuel video, "dd.MM HH:mm:ss"
    std::optional<std::vector<int>> values;  // filled from the fuel configuration at start
    std::optional<std::vector<int>> prices;
    bool isInfinite = true;
    template <class V>
    void Fields(V& v) {
        v("energy", energy);
        v("lastAddedDate", lastAddedDate);
        v("lastAdvertDate", lastAdvertDate);
        v("values", values);
        v("prices", prices);
        v("isInfinite", isInfinite);
    }
};

// Scheduled local notifications.
struct Notifications {
    static constexpr std::string_view kXmlName = "Notifications";
    static constexpr std::string_view kTypeName = "Progress+Notifications";

    struct Notification {
        static constexpr std::string_view kXmlName = "Notification";
        std::string name;
        int id = 0;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("id", id);
        }
    };

    std::vector<Notification> notifications = std::vector<Notification>(1);

    void Add(int id, const std::string& name);
    void Remove(int id);
    void Remove(const std::string& name);
    // -1 when no element has that name.
    int GetNotificationId(const std::string& name);

    template <class V>
    void Fields(V& v) {
        v("notifications", notifications);
    }

private:
    void Rebuild();
    void Store();
    std::vector<Notification> list_;  // working list, rebuilt from the array by every operation; not saved
};

}  // namespace ProgressRecords
