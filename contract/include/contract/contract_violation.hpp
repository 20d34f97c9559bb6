#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace contract {

enum class KIND { precondition, postcondition };

// The one failure of the program: a violated precondition or postcondition,
// named by its tag and the routine whose contract it belongs to.
class CONTRACT_VIOLATION : public std::logic_error {
  public:
    CONTRACT_VIOLATION(KIND kind, std::string_view tag, std::string_view routine)
        : std::logic_error(describe(kind, tag, routine)),
          kind_(kind),
          tag_(tag),
          routine_(routine) {}

    KIND kind() const { return kind_; }
    const std::string& tag() const { return tag_; }
    const std::string& routine() const { return routine_; }

  private:
    static std::string describe(KIND kind, std::string_view tag, std::string_view routine) {
        const std::string_view what = kind == KIND::precondition ? "precondition" : "postcondition";
        std::string text;
        text.append(routine).append(": ").append(what).append(" \"").append(tag).append(
            "\" violated");
        return text;
    }

    KIND kind_;
    std::string tag_;
    std::string routine_;
};

}  // namespace contract
