#pragma once
// A font dialog with a colour, as the designs store a text's font: face, size, style and colour
// in one choice. A stored face that is not installed ("Arial" on Linux) is shown as the face the
// system puts in its place (Liberation Sans), and OK keeps every part the user left alone as it
// was given, so the stored face, style and colour survive a change of the size alone.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QFontDialog;
class QPushButton;

struct FontChoice {
  QFont font;
  QColor color = Qt::black;
};

// The parts of `after` that differ from `before`: callers write only those.
struct FontChanges {
  bool family = false, size = false, bold = false, italic = false, underline = false,
       strikeOut = false, color = false;
};
FontChanges changedParts(const FontChoice& before, const FontChoice& after);

// The installed family that shows `family`: itself, else its substitute on this system.
QString installedFamily(const QString& family);

class FontColorDialog final : public QDialog {
 public:
  explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);
  FontChoice choice() const;
  void setColor(const QColor& c);
  QFontDialog* fontPart() const { return fonts_; }
  QPushButton* colorButton() const { return color_; }

 private:
  QFontDialog* fonts_;
  QPushButton* color_;
  QColor chosen_;
  FontChoice initial_;
  QFont shown_;  // what the font part showed for the initial font
};

// Shows the dialog modally; nullopt when the user cancels. Tests replace it.
using FontChooser = std::function<std::optional<FontChoice>(QWidget* parent, const FontChoice&)>;
std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial);
