// SPDX-License-Identifier: GPL-3.0-or-later
// A test whose members the program holds in memory (its built-in test, compiled in): read with the
// same bounds as a file, so that it passes the same checks as any test.
#include <utility>

#include "source_kinds.h"

namespace content_set {
namespace {

class HeldSource : public TestSource {
  public:
    HeldSource(std::string shownPlace, HeldMembers members)
        : shownPlace_(std::move(shownPlace)), members_(std::move(members)) {}

    MemberRead read(const std::string& name, std::size_t limit) const override {
        return readPrefix(name, limit, limit);
    }

    MemberRead readPrefix(const std::string& name, std::size_t limit,
                          std::size_t length) const override {
        MemberRead result;
        const std::optional<std::string_view> bytes = members_(name);
        if (!bytes) {
            result.status = MemberRead::Status::missing;
        } else if (bytes->size() > limit) {
            result.status = MemberRead::Status::tooLarge;
        } else {
            result.status = MemberRead::Status::read;
            result.bytes = std::string(bytes->substr(0, length));
        }
        return result;
    }

    std::string shownName(const std::string& name) const override {
        return shownPlace_ + "/" + name;
    }

  private:
    std::string shownPlace_;
    HeldMembers members_;
};

}  // namespace

std::shared_ptr<const TestSource> heldSource(std::string shownPlace, HeldMembers members) {
    return std::make_shared<const HeldSource>(std::move(shownPlace), std::move(members));
}

}  // namespace content_set
