// Non-owning node handles: they read as empty once the node they name has been destroyed.
#pragma once

#include <memory>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  Handle(const std::shared_ptr<U>& p) : ptr_(p) {}
  template <class U>
  Handle(const Handle<U>& o) : ptr_(o.lock()) {}

  // The node, or nullptr when it is gone.
  T* get() const { return ptr_.lock().get(); }
  std::shared_ptr<T> lock() const { return ptr_.lock(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !ptr_.expired(); }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_.reset(); }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
