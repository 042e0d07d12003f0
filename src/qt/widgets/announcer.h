#pragma once

#include <QStringList>
#include <QWidget>

namespace miv::qt {

// What the program tells a screen reader user without moving the focus: the count after a pair,
// the per cent after grading, a new explanation. The toolkit has no call for it; a screen reader
// (Orca) speaks a notification that is shown, so this is a hidden, empty widget that assistive
// tools meet as a notification (see installAccessibleInterfaces), named by its message and
// reported shown anew for each one. Nothing of it is drawn.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent = nullptr);

    // Says the text soon, once the handler that changed it has returned; the texts of one turn of
    // the event loop go out as one message, in order, so that none is spoken in another's place.
    // A detail goes with its text as the notification's description, which a screen reader
    // speaks after the message (Orca does).
    void announce(const QString& text, const QString& detail = {});
    // The message last said, or the empty text; its details, or the empty text.
    const QString& message() const { return message_; }
    const QString& detail() const { return detail_; }

  private:
    void sayPending();

    QStringList pending_;
    QStringList pendingDetails_;
    QString message_;
    QString detail_;
};

}  // namespace miv::qt
