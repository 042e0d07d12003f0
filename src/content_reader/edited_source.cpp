// SPDX-License-Identifier: GPL-3.0-or-later
// A test whose content.toml is being mended in an editor: the text held in memory takes the place
// of the file's, read with the same bound, and every other member is read from the test it
// belongs to, so that the text is checked as the file would be.
#include <utility>

#include "source_kinds.h"

namespace content_set {
namespace {

class EditedSource : public TestSource {
  public:
    EditedSource(std::shared_ptr<const TestSource> under, std::string contentMember,
                 std::string text)
        : under_(std::move(under)),
          contentMember_(std::move(contentMember)),
          text_(std::move(text)) {}

    MemberRead read(const std::string& name, std::size_t limit) const override {
        if (name != contentMember_) {
            return under_ ? under_->read(name, limit) : MemberRead{};
        }
        return readPrefix(name, limit, limit);
    }

    MemberRead readPrefix(const std::string& name, std::size_t limit,
                          std::size_t length) const override {
        if (name != contentMember_) {
            return under_ ? under_->readPrefix(name, limit, length) : MemberRead{};
        }
        MemberRead result;
        if (text_.size() > limit) {
            result.status = MemberRead::Status::tooLarge;
        } else {
            result.status = MemberRead::Status::read;
            result.bytes = text_.substr(0, length);
        }
        return result;
    }

    std::string shownName(const std::string& name) const override {
        return under_ ? under_->shownName(name) : name;
    }

  private:
    std::shared_ptr<const TestSource> under_;
    std::string contentMember_;
    std::string text_;
};

}  // namespace

std::shared_ptr<const TestSource> editedSource(std::shared_ptr<const TestSource> under,
                                               std::string contentMember, std::string text) {
    return std::make_shared<const EditedSource>(std::move(under), std::move(contentMember),
                                                std::move(text));
}

}  // namespace content_set
