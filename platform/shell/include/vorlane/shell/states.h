// The managed states: one shared object per type, registered once at start and kept for the life of
// the application.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

namespace vorlane::shell {

class StateTable {
 public:
  template <class T>
  void manage(std::shared_ptr<T> state) {
    auto [it, inserted] = states_.emplace(std::type_index(typeid(T)), std::move(state));
    if (!inserted) {
      // A second registration of one type is a programming error.
      std::fputs("state type registered twice\n", stderr);
      std::abort();
    }
  }

  // The state of type T; the type must have been registered.
  template <class T>
  T& get() const {
    auto it = states_.find(std::type_index(typeid(T)));
    if (it == states_.end()) {
      std::fputs("state type not registered\n", stderr);
      std::abort();
    }
    return *static_cast<T*>(it->second.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace vorlane::shell
