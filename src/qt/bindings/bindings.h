#pragma once

// One binding per model kind: it gives the widget the model's design data, mirrors every model
// change into the widget with the widget's signals blocked (so that a value set by the program
// never comes back as a learner's action), and turns the learner's own action into exactly one
// model call.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "controls/item_list.h"
#include "controls/option_group.h"
#include "controls/simple_controls.h"
#include "controls/slider.h"
#include "widgets/announcer.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"

namespace miv::qt {

void bindList(ItemList& model, QListWidget* widget);
void bindButton(CommandButton& model, QPushButton* widget);
// A label or text box given an announcer says each new caption or text of its model through it;
// a label's description (what only assistive tools are told) follows its tooltip in its
// accessible description and goes with its caption as the announcement's detail.
void bindLabel(Label& model, QLabel* widget, Announcer* announcer = nullptr);
void bindTextBox(TextBox& model, TextView* widget, Announcer* announcer = nullptr);
void bindTextBox(TextBox& model, QLineEdit* widget);
void bindPicture(PictureBox& model, PictureView* widget);
void bindMenu(MenuCommand& model, QAction* action);
void bindSlider(Slider& model, QSlider* widget);
void bindOption(OptionButton& model, QRadioButton* widget);

}  // namespace miv::qt
