#pragma once
// ActionTable: a fixed table from a name to a small member function of its owner. The button
// dispatches ("MainMenubtn", "gamemanagerbtn") and the endings of the fake loading bar are
// such tables: a name that is not in the table does nothing.
//
//   static const ActionTable<MenuManager> table{{"Play", &MenuManager::onPlay}, ...};
//   table.run(*this, buttonName);

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game {

template <class Owner>
class ActionTable {
  public:
    using Action = void (Owner::*)();
    struct Entry {
        std::string_view name;
        Action action;
    };

    ActionTable(std::initializer_list<Entry> entries) : entries_(entries) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.name < b.name; });
    }

    /// The action of a name, or null.
    Action find(std::string_view name) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                   [](const Entry& e, std::string_view n) { return e.name < n; });
        return it != entries_.end() && it->name == name ? it->action : nullptr;
    }

    /// Runs the named action on owner; false (and nothing done) for an unknown name.
    bool run(Owner& owner, std::string_view name) const {
        Action action = find(name);
        if (!action) return false;
        (owner.*action)();
        return true;
    }

    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

}  // namespace game
