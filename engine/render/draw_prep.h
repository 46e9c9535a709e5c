#pragma once
// Work whose only use is the picture (where a blob shadow lies, where the background's layers sit
// under the camera). A component with such work lists itself in its world's DrawPrep while it is
// live; the render system runs the list once per drawn frame, after every LateUpdate and before the
// cameras draw. A world that draws nothing (the benchmarks, the bots) never pays for it.
#include <cstddef>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;

class DrawPrep {
public:
    // What a component works out for the drawing only.
    class Client {
    public:
        virtual void PrepareDraw() = 0;

    protected:
        ~Client() = default;
    };

    // Listed after the others (a component lists itself in OnEnable and leaves in OnDisable).
    void Add(Component& owner, Client& client);
    void Remove(const Component& owner);
    // Each listed client whose component is still live, in the order they were listed; one listed
    // while this runs waits for the next frame.
    void Run();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Handle<Component> owner;
        Client* client;
    };
    std::vector<Entry> entries_;
    bool running_ = false;
    bool gaps_ = false;
};

}  // namespace engine
