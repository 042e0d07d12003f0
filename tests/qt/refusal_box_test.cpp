// SPDX-License-Identifier: GPL-3.0-or-later
// The box of a test that cannot be opened speaks the locale's language, as the command line does:
// its heading and the line counting the problems it leaves out, Bulgarian under a Bulgarian
// locale and English under C; the problems themselves are the reader's lines.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "program/refusal_box.h"

namespace {

// Sets LC_MESSAGES to LOCALE, with no LANGUAGE list, for one case.
class InLocale {
  public:
    explicit InLocale(const char* locale) {
        const char* language = std::getenv("LANGUAGE");
        hadLanguage_ = language != nullptr;
        language_ = hadLanguage_ ? language : "";
        ::unsetenv("LANGUAGE");
        before_ = std::setlocale(LC_MESSAGES, nullptr);
        set_ = std::setlocale(LC_MESSAGES, locale) != nullptr;
    }
    ~InLocale() {
        std::setlocale(LC_MESSAGES, before_.c_str());
        if (hadLanguage_) {
            ::setenv("LANGUAGE", language_.c_str(), 1);
        }
    }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
    bool set() const { return set_; }

  private:
    std::string before_;
    std::string language_;
    bool hadLanguage_ = false;
    bool set_ = false;
};

std::vector<content_set::Diagnostic> problems(std::size_t count) {
    std::vector<content_set::Diagnostic> list;
    for (std::size_t n = 1; n <= count; ++n) {
        list.push_back({"t/content.toml", static_cast<int>(n), 1, "a problem", false});
    }
    return list;
}

struct BoxLanguage {
    const char* locale;
    const char* heading;
    const char* rest;  // the line after the 12 problems shown
};

TEST(RefusalBox, FollowsTheLocale) {
    for (const BoxLanguage& language :
         {BoxLanguage{"C", "The test 't' cannot be opened:", "… and 3 more"},
          BoxLanguage{"bg_BG.UTF-8", "Тестът „t“ не може да бъде отворен:", "… и още 3"}}) {
        SCOPED_TRACE(language.locale);
        const InLocale locale(language.locale);
        ASSERT_TRUE(locale.set()) << "the locale " << language.locale << " is not installed";
        const std::vector<content_set::Diagnostic> found = problems(15);
        const auto box = miv::qt::refusalBox("t", found);
        EXPECT_EQ(box->text().toStdString(), language.heading);
        std::string shown;
        for (std::size_t n = 0; n < 12; ++n) {
            shown += content_set::format(found[n]) + "\n";
        }
        EXPECT_EQ(box->informativeText().toStdString(), shown + language.rest + "\n");
    }
}

}  // namespace
