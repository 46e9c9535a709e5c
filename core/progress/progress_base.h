#pragma once
// The generic saved-state base: one instance of T, every stored field of T under its own
// preference entry as XML. T lists its stored fields once, in order:
//     template <class V> void StoredFields(V& v) { v("p_game", p_game); ... }
#include <memory>
#include <string>
#include <string_view>

#include "core/progress/progress_saver.h"
#include "core/progress/progress_store.h"

template <class T>
class ProgressBase {
public:
    virtual ~ProgressBase() = default;

    // The single instance; the first use creates it, loads every field, grants the starting data and
    // puts the saver on the persistent object "_progress" (when a world runs).
    static T& instance() {
        if (!p_instance) {
            p_instance = std::make_unique<T>();
            p_instance->LoadAllFields();
            p_instance->SetupStartingProgressData();
            EnsureSaver();
        }
        return *p_instance;
    }
    // Puts the saver on "_progress" in the running world unless it is there already (the start-up
    // calls this once its world runs, in case the saved state was first used before).
    static void EnsureSaver() {
        if (!saver_.Alive()) saver_ = ProgressSaver::AttachToCurrentWorld([] { return Save(); });
    }
    static T& GetInstance() { return instance(); }
    static bool HasInstance() { return p_instance != nullptr; }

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

    // Every stored field back to its default; arrays keep their length.
    void ClearAllFields() {
        ClearVisitor visitor;
        static_cast<T*>(this)->StoredFields(visitor);
    }

    // Forgets the instance, so the next use loads it again (tests, and a profile swap).
    static void DropInstance() { p_instance.reset(); }

protected:
    static inline std::unique_ptr<T> p_instance;

private:
    static inline engine::Handle<ProgressSaver> saver_;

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
