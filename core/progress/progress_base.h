#pragma once
// The generic saved-state base: one instance of T, every stored field of T under its own
// preference entry as XML. T lists its stored fields once, in order:
//     template <class V> void StoredFields(V& v) { v("p_game", p_game); ... }
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/progress_saver.h"
#include "core/progress/progress_store.h"
#include "engine/scene/world.h"

template <class T>
class ProgressBase {
public:
    virtual ~ProgressBase() = default;

    // The current World's one instance (its service). The World's first request makes it: T's
    // constructor taking the World calls Load(), which reads every field, grants the starting data
    // and puts the saver on the persistent object "_progress".
    static T& instance() { return engine::World::Current().Service<T>(); }
    // Puts the saver on "_progress" in the current world unless it is there already.
    static void EnsureSaver() {
        auto& saver = engine::World::Current().PersistentComponent<ProgressSaver>(ProgressSaver::kObjectName);
        if (!saver.save) saver.save = [] { return Save(); };
    }
    static T& GetInstance() { return instance(); }
    static bool HasInstance() { return engine::World::Current().FindService<T>() != nullptr; }

    // Writes every stored field and commits them in one durable transaction.
    // False (logged by the store) when the commit failed; the entries then stay pending.
    static bool Save() {
        T& self = instance();
        SaveVisitor visitor;
        self.StoredFields(visitor);
        return progress_store::Commit();
    }
    // Only the fields of type F.
    template <class F>
    static bool Save() {
        T& self = instance();
        TypedSaveVisitor<F> visitor;
        self.StoredFields(visitor);
        return progress_store::Commit();
    }
    // The first field of that name.
    static bool SaveField(std::string_view name) {
        T& self = instance();
        NamedSaveVisitor visitor{name};
        self.StoredFields(visitor);
        return visitor.done && progress_store::Commit();
    }

    virtual void SetupStartingProgressData() {}
    // After loading: values the game can't use are brought into range (T's own rules).
    virtual void BringLoadedIntoRange() {}

    // Every stored field back to its default; arrays keep their length.
    void ClearAllFields() {
        ClearVisitor visitor;
        static_cast<T*>(this)->StoredFields(visitor);
    }

    // Forgets the instance, so the next use loads it again (a profile swap).
    static void DropInstance() { engine::World::Current().DropService<T>(); }

protected:
    // Called once by T's constructor that takes the World.
    void Load() {
        LoadAllFields();
        // A record that range rules change keeps its stored text aside before a save replaces it.
        TextVisitor before;
        static_cast<T*>(this)->StoredFields(before);
        static_cast<T*>(this)->BringLoadedIntoRange();
        KeepChangedVisitor after{before.texts};
        static_cast<T*>(this)->StoredFields(after);
        static_cast<T*>(this)->SetupStartingProgressData();
        EnsureSaver();
    }

private:
    void LoadAllFields() {
        LoadVisitor visitor;
        static_cast<T*>(this)->StoredFields(visitor);
    }

    struct LoadVisitor {
        template <class F>
        void operator()(std::string_view name, F& field) {
            progress_store::LoadField(progress_store::KeyOf<F>(name), field);
        }
    };
    struct TextVisitor {
        std::vector<std::string> texts;
        template <class F>
        void operator()(std::string_view, F& field) {
            texts.push_back(XML::Serialize(field));
        }
    };
    struct KeepChangedVisitor {
        const std::vector<std::string>& texts;
        size_t next = 0;
        template <class F>
        void operator()(std::string_view name, F& field) {
            const std::string key = progress_store::KeyOf<F>(name);
            if (texts[next++] != XML::Serialize(field) && progress_store::HasEntry(key))
                progress_store::KeepOriginal(key, progress_store::ReadEntry(key),
                                             "");  // the range rules say why
        }
    };
    struct SaveVisitor {
        template <class F>
        void operator()(std::string_view name, F& field) {
            progress_store::WriteEntry(progress_store::KeyOf<F>(name), XML::Serialize(field));
        }
    };
    template <class Only>
    struct TypedSaveVisitor {
        template <class F>
        void operator()(std::string_view name, F& field) {
            if constexpr (std::is_same_v<F, Only>)
                progress_store::WriteEntry(progress_store::KeyOf<F>(name), XML::Serialize(field));
        }
    };
    struct NamedSaveVisitor {
        std::string_view wanted;
        bool done = false;
        template <class F>
        void operator()(std::string_view name, F& field) {
            if (done || name != wanted) return;
            progress_store::WriteEntry(progress_store::KeyOf<F>(name), XML::Serialize(field));
            done = true;
        }
    };
    struct ClearVisitor {
        template <class F>
        void operator()(std::string_view, F& field) {
            progress_store::CreateDefaultField(field, -1);  // an array keeps its length
        }
    };
};
