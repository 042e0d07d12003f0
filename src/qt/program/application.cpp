#include "program/application.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <atomic>
#include <mutex>

#include "program/application_identity.h"
#include "widgets/accessible_widgets.h"
#include "widgets/focus_ring.h"
#include "widgets/units.h"

namespace miv::qt {

namespace {

// A standard icon of a style, looked up the first time it is drawn or measured.
class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& icon() {
        if (!loaded_) {
            loaded_ = true;
            if (style_) {
                icon_ = style_->standardIcon(which_);
            }
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

class ApplicationStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton) {
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // A menu bar in keyboard mode (a lone Alt) has the focus and a current command, which the
    // platform style marks only while its menu is open: the current command gets the focus mark.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_MenuBarItem && (option->state & State_Selected) && widget != nullptr &&
            widget->hasFocus()) {
            paintFocusRing(painter, option->rect);
        }
    }
};

// Qt's own texts (a text's context menu, for one) in Bulgarian, like the program's, whatever the
// system's language: the file comes with qt6-translations-l10n; without it they stay English.
// The file is read the first time Qt asks for one of its texts, which the first frame never
// does: a start that shows none of them does not map it. Until then the translator says it is
// empty, so installing it sends no language change (whose only effect would be to ask for the
// layout direction, left to right in Bulgarian as in the default).
class QtTextsOnDemand : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        // Reading the file may itself ask for a Qt text (an error's): that one stays untranslated.
        thread_local bool reading = false;
        if (reading) {
            return QString();
        }
        // Qt may ask from any thread: the file is read once, and every caller waits for it.
        std::call_once(loading_, [this] {
            reading = true;
            loaded_ = qtbase_.load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
                                   QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            reading = false;
        });
        return qtbase_.translate(context, sourceText, disambiguation, n);
    }
    // Empty until the file is read, and when it is missing.
    bool isEmpty() const override { return !loaded_; }

  private:
    mutable std::once_flag loading_;
    mutable std::atomic<bool> loaded_{false};
    mutable QTranslator qtbase_;
};

void installQtTranslations() {
    QCoreApplication::installTranslator(new QtTextsOnDemand(QCoreApplication::instance()));
}

}  // namespace

void setUpApplication(const FontSpec& font) {
    setApplicationIdentity();
    installQtTranslations();
    QApplication::setFont(toQFont(font));
    QApplication::setStyle(new ApplicationStyle);
    installAccessibleInterfaces();
    markKeyboardFocus();
    // The largest picture a test may hold, at twice its size for the 2x picture, as 32-bit
    // pixels: 4354 x 4334 x 4 bytes, 72 MB. A file that claims more is not decoded.
    QImageReader::setAllocationLimit(80);
}

}  // namespace miv::qt
