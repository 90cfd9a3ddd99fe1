#pragma once
// Ref<T>: a non-owning reference to an entity or component that reads as empty once the
// object is destroyed. Scene fields that point at other objects are Refs.

#include <memory>

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> weak) : weak_(std::move(weak)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : weak_(other.weak()) {}
    /// Reference to an object that lives in an entity tree (anything with weakSelf<T>()).
    template <class U>
    requires requires(U& u) { u.template weakSelf<T>(); }
    Ref(U* object) : weak_(object ? object->template weakSelf<T>() : std::weak_ptr<T>()) {}
    template <class U>
    requires requires(U& u) { u.template weakSelf<T>(); }
    Ref(U& object) : weak_(object.template weakSelf<T>()) {}

    /// The object, or nullptr once it is destroyed (or never set).
    T* get() const { return weak_.expired() ? nullptr : weak_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !weak_.expired(); }
    const std::weak_ptr<T>& weak() const { return weak_; }
    void reset() { weak_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

  private:
    std::weak_ptr<T> weak_;
};

}  // namespace engine
