#pragma once
// A font dialog with a colour, as the designs store a text's font: face, size, style and colour
// in one choice.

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
};

// Shows the dialog modally; nullopt when the user cancels. Tests replace it.
using FontChooser = std::function<std::optional<FontChoice>(QWidget* parent, const FontChoice&)>;
std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial);
