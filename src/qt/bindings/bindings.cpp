#include "bindings/bindings.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>

#include "widgets/accessible_widgets.h"
#include "widgets/list_row_delegate.h"
#include "widgets/units.h"

namespace miv::qt {

namespace {

// Calls mirror(widget) on every model change for as long as the widget lives.
template <typename Widget, typename Mirror>
void observe(Control& model, Widget* widget, Mirror mirror) {
    QPointer<Widget> guarded(widget);
    model.setObserver([guarded, mirror](const Change& change) {
        if (guarded) {
            const QSignalBlocker blocker(guarded.data());
            mirror(guarded.data(), change);
        }
    });
}

// Mirrors every model change with apply(widget); given an announcer, it also says the widget's
// text (textOf(widget)) whenever the change gave it a new one, with detailOf(widget) as its
// detail.
template <typename Widget, typename Apply, typename TextOf, typename DetailOf>
void observeSaying(Control& model, Widget* widget, Apply apply, TextOf textOf, DetailOf detailOf,
                   Announcer* announcer) {
    QPointer<Announcer> guarded(announcer);
    observe(model, widget, [apply, textOf, detailOf, guarded](Widget* w, const Change&) {
        const QString before = textOf(w);
        apply(w);
        if (guarded && textOf(w) != before) {
            guarded->announce(textOf(w), detailOf(w));
        }
    });
}

// The toolkit tells assistive tools of every name and description it is given, changed or not:
// these give it only a new one.
void renameAccessible(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}
void redescribeAccessible(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

// Geometry, visibility, enabled state, tooltip and font; the accessible description is the
// tooltip, followed by what only assistive tools are told (`unseen`), when there is any.
void applyControl(const Control& model, QWidget* widget, const std::string& unseen = {}) {
    widget->setGeometry(toPixels(model.geometry()));
    widget->setVisible(model.visible());
    widget->setEnabled(model.enabled());
    const QString tooltip = toQString(model.tooltip());
    widget->setToolTip(tooltip);
    if (unseen.empty()) {
        redescribeAccessible(widget, tooltip);
    } else if (tooltip.isEmpty()) {
        redescribeAccessible(widget, toQString(unseen));
    } else {
        redescribeAccessible(widget, tooltip + QStringLiteral(". ") + toQString(unseen));
    }
    widget->setFont(toQFont(model.font()));
}

void setColours(QWidget* widget, const Control& model, QPalette::ColorRole back,
                QPalette::ColorRole fore) {
    QPalette palette = widget->palette();
    if (model.backColour()) {
        palette.setColor(back, toQColor(*model.backColour()));
    }
    if (model.foreColour()) {
        palette.setColor(fore, toQColor(*model.foreColour()));
    }
    widget->setPalette(palette);
}

// Enter and keypad Enter press a focused button as Space does: once a press, not again while the
// key repeats.
class EnterPresses : public QObject {
  public:
    explicit EnterPresses(QPushButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        if (!key->isAutoRepeat()) {
            button_->click();
        }
        return true;
    }

  private:
    QPushButton* button_;
};

void syncSelection(const ItemList& model, QListWidget* widget) {
    if (widget->currentRow() != model.listIndex()) {
        widget->setCurrentRow(model.listIndex());
    }
    if (model.listIndex() == -1) {
        widget->clearSelection();
    }
}

// A list of text rows, one selected at most, each row's text laid out once (ListRowDelegate),
// whose current row a screen reader reads when the list takes the focus.
void prepareList(QListWidget* widget) {
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setUniformItemSizes(true);
    widget->setItemDelegate(new ListRowDelegate(widget));
    reportCurrentRowOnFocus(widget);
}

void applyList(const ItemList& model, QListWidget* widget) {
    applyControl(model, widget);
    setColours(widget, model, QPalette::Base, QPalette::Text);
}

void mirrorListChange(const ItemList& model, QListWidget* widget, const Change& change) {
    switch (change.kind) {
        case Change::Kind::Inserted:
            widget->insertItem(change.position, toQString(model.item(change.position)));
            break;
        case Change::Kind::Removed:
            delete widget->takeItem(change.position);
            break;
        case Change::Kind::Replaced:
            widget->item(change.position)->setText(toQString(model.item(change.position)));
            break;
        case Change::Kind::Cleared:
            widget->clear();
            break;
        default:
            applyList(model, widget);
            break;
    }
    syncSelection(model, widget);
}

// Only rows the learner picks reach the model, each once. The mouse and the keys move the current
// row (and the selection with it, which the list reports first, with the current row already
// moved): the row reaches the model as the current row.
void passLearnersRows(ItemList& model, QListWidget* widget) {
    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [&model, widget](int row) {
        if (row >= 0) {
            model.setListIndex(row);
        }
        const QSignalBlocker blocker(widget);
        syncSelection(model, widget);
    });
}

// An assistive tool selects an entry without moving the current row: the row it selected reaches
// the model here, and the current row follows. A deselection (Ctrl+click, or an assistive
// tool's) is put back.
void passToolsSelections(ItemList& model, QListWidget* widget) {
    QObject::connect(widget, &QListWidget::itemSelectionChanged, widget, [&model, widget] {
        int picked = -1;
        for (const QModelIndex& index : widget->selectionModel()->selectedIndexes()) {
            if (index.row() != model.listIndex()) {
                picked = index.row();
            }
        }
        if (picked >= 0 && picked != widget->currentRow()) {
            model.setListIndex(picked);
            const QSignalBlocker blocker(widget);
            syncSelection(model, widget);
            if (model.listIndex() >= 0) {  // the selection is the model's entry alone
                widget->setCurrentRow(model.listIndex(), QItemSelectionModel::ClearAndSelect);
            }
        } else if (model.listIndex() >= 0 && widget->selectedItems().isEmpty()) {
            const QSignalBlocker blocker(widget);
            widget->item(model.listIndex())->setSelected(true);
        }
    });
}

}  // namespace

void bindList(ItemList& model, QListWidget* widget) {
    prepareList(widget);
    applyList(model, widget);
    for (const std::string& text : model.items()) {
        widget->addItem(toQString(text));
    }
    syncSelection(model, widget);
    observe(model, widget,
            [&model](QListWidget* w, const Change& change) { mirrorListChange(model, w, change); });
    passLearnersRows(model, widget);
    passToolsSelections(model, widget);
}

void bindButton(CommandButton& model, QPushButton* widget) {
    const auto applyAll = [&model](QPushButton* w) {
        applyControl(model, w);
        w->setText(toQString(model.caption()));
        renameAccessible(w, toQString(model.caption()));
        if (model.backColour()) {
            // A flat button on its own filled background shows the colour exactly as given; the
            // style still draws the focus frame and the pressed bevel. (A palette colour on a
            // raised button comes out lightened by the style; a style sheet costs more.)
            QPalette palette = w->palette();
            palette.setColor(QPalette::Button, toQColor(*model.backColour()));
            palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
            w->setPalette(palette);
            w->setFlat(true);
            w->setAutoFillBackground(true);
        }
    };
    applyAll(widget);
    observe(model, widget, [applyAll](QPushButton* w, const Change&) { applyAll(w); });
    new EnterPresses(widget);
    QObject::connect(widget, &QPushButton::clicked, widget, [&model] { model.click(); });
}

void bindLabel(Label& model, QLabel* widget, Announcer* announcer) {
    const auto applyAll = [&model](QLabel* w) {
        applyControl(model, w, model.description());
        w->setText(toQString(model.caption()));
        w->setAutoFillBackground(model.backColour().has_value());
        setColours(w, model, QPalette::Window, QPalette::WindowText);
    };
    widget->setTextFormat(Qt::PlainText);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyAll(widget);
    observeSaying(
        model, widget, applyAll, [](const QLabel* w) { return w->text(); },
        [&model](const QLabel*) { return toQString(model.description()); }, announcer);
}

void bindTextBox(TextBox& model, TextView* widget, Announcer* announcer) {
    widget->setVerticalScrollBarPolicy(model.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    const auto applyAll = [&model](TextView* w) {
        applyControl(model, w);
        setColours(w, model, QPalette::Base, QPalette::Text);
        const QString text = toDisplayText(model.text());
        if (w->toPlainText() != text) {
            w->setPlainText(text);
        }
    };
    applyAll(widget);
    observeSaying(
        model, widget, applyAll, [](const TextView* w) { return w->toPlainText(); },
        [](const TextView*) { return QString(); }, announcer);
}

void bindTextBox(TextBox& model, QLineEdit* widget) {
    widget->setReadOnly(model.readOnly);
    widget->setAlignment(Qt::AlignCenter);
    const auto applyAll = [&model](QLineEdit* w) {
        applyControl(model, w);
        setColours(w, model, QPalette::Base, QPalette::Text);
        // A small box shows its colour even while its text is selected (focus by Tab).
        QPalette palette = w->palette();
        palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
        palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
        w->setPalette(palette);
        w->setText(toQString(model.text()));
    };
    applyAll(widget);
    observe(model, widget, [applyAll](QLineEdit* w, const Change&) { applyAll(w); });
}

void bindPicture(PictureBox& model, PictureView* widget) {
    const auto applyAll = [&model](PictureView* w) {
        applyControl(model, w);
        w->setAutoFillBackground(model.backColour().has_value());
        setColours(w, model, QPalette::Window, QPalette::WindowText);
        w->setPicture(model.picture());
    };
    applyAll(widget);
    observe(model, widget, [applyAll](PictureView* w, const Change&) { applyAll(w); });
    QObject::connect(widget, &PictureView::clicked, widget, [&model] { model.click(); });
}

void bindMenu(MenuCommand& model, QAction* action) {
    action->setText(toQString(model.caption()));
    action->setEnabled(model.enabled());
    QObject::connect(action, &QAction::triggered, action, [&model] { model.click(); });
}

void bindSlider(Slider& model, QSlider* widget) {
    widget->setOrientation(Qt::Horizontal);
    widget->setRange(Slider::kMinimum, Slider::kMaximum);
    widget->setSingleStep(1);
    widget->setPageStep(16);
    const auto applyAll = [&model](QSlider* w) {
        applyControl(model, w);
        w->setValue(model.value());
    };
    applyAll(widget);
    observe(model, widget, [applyAll](QSlider* w, const Change&) { applyAll(w); });
    // With the program's values mirrored under a signal blocker, every change that comes through
    // is one move of the learner's: a drag step, a click on the track or a key.
    QObject::connect(widget, &QSlider::valueChanged, widget,
                     [&model](int value) { model.userMoved(value); });
}

void bindOption(OptionButton& model, QRadioButton* widget) {
    const auto applyAll = [&model](QRadioButton* w) {
        applyControl(model, w);
        w->setAutoFillBackground(model.backColour().has_value());
        setColours(w, model, w->backgroundRole(), w->foregroundRole());  // Button, ButtonText
        if (w->isChecked() != model.selected()) {
            // The checked button of an exclusive group refuses to be cleared on its own.
            const bool exclusive = w->autoExclusive();
            w->setAutoExclusive(false);
            w->setChecked(model.selected());
            w->setAutoExclusive(exclusive);
        }
    };
    applyAll(widget);
    observe(model, widget, [applyAll](QRadioButton* w, const Change&) { applyAll(w); });
    QObject::connect(widget, &QRadioButton::clicked, widget, [&model] { model.userSelect(); });
}

}  // namespace miv::qt
