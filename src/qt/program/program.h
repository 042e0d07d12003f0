#pragma once

#include <functional>
#include <memory>

#include "forms/main/miv.h"
#include "views/main_window_view.h"
#include "widgets/picture_store.h"

namespace content_set {
struct Diagnostic;
struct OpenedTest;
}  // namespace content_set

namespace miv {
struct TestContent;
}  // namespace miv

namespace miv::qt {

// The program as it starts: the running QApplication set up for the forms, the main form loaded
// and its window built (not yet shown). The application ends when the form says so, unless the
// program runs inside another window (the editor's "Try"), which is told instead.
class Program {
  public:
    // The built-in test (built_in_test.h), its pictures drawn from the program's resources:
    // opened here, or already (the player opens it before the toolkit starts).
    Program();
    struct BuiltIn {
        std::shared_ptr<const content_set::OpenedTest> test;
    };
    explicit Program(const BuiltIn& builtIn);
    // A test opened at run time (checked already): its content set, and its pictures read from
    // the test when a frame first shows them. Screen readers hear names that fit any test.
    explicit Program(std::shared_ptr<const content_set::OpenedTest> test);

    MainWindowView& mainWindow() { return *view_; }
    MIV& form() { return form_; }
    // The pictures the windows show, of the built-in test or of the test opened.
    PictureStore& pictures() { return pictures_; }

    // What to do when a picture of the test, whose header alone was checked at the opening,
    // fails the whole check the first time a frame shows it (a file cut short): called once,
    // after the event that read it, with the problem. Until it is set such a picture shows as
    // none.
    void onRefusedPicture(std::function<void(const content_set::Diagnostic&)> refused);

    // What to do when the form ends the program ("Exit", the main window's close box) instead of
    // quitting the application. Called from the main window's own event: the program must not be
    // destroyed before that event returns.
    void onEnd(std::function<void()> ended);

  private:
    explicit Program(TestContent content);
    void start();

    std::shared_ptr<std::function<void(const content_set::Diagnostic&)>> refused_ =
        std::make_shared<std::function<void(const content_set::Diagnostic&)>>();
    std::function<void()> ended_;
    MIV form_;
    PictureStore pictures_;
    std::unique_ptr<MainWindowView> view_;  // declared after the form it shows: goes first
};

}  // namespace miv::qt
