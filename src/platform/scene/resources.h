#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/core/ambient.h"
#include "platform/core/waits.h"

namespace Vorne {

// The built-in resources by path: templates ("Popups/GeneralPopup"), scenes ("Scenes/MainScene"), data.
class Resources final : public Ambient<Resources> {
 public:
  // Name the type, as in Register<Template>(path, Build): it must be the one that Find asks for.
  template <class T>
  void Register(const std::string& path, std::type_identity_t<T> resource) {
    entries_[path] = std::move(resource);
  }
  void Remove(const std::string& path) { entries_.erase(path); }

  // Null when there is no T at that path.
  template <class T>
  const T* Find(const std::string& path) const {
    const auto entry = entries_.find(path);
    return entry == entries_.end() ? nullptr : std::any_cast<T>(&entry->second);
  }

  // The same, a frame later.
  template <class T>
  Task<const T*> LoadAsync(std::string path) const {
    co_await Yield();
    co_return Find<T>(path);
  }

 private:
  std::map<std::string, std::any> entries_;
};

}  // namespace Vorne
