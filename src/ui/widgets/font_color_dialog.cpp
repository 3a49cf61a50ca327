/*
 * A modal dialog that chooses a font and a colour together, keeping every part the user leaves
 * alone exactly as it was given. The constructor shows the initial font with its family swapped
 * for an installed one and records in shown_ what the embedded QFontDialog then reports. choice
 * compares the current font part by part against shown_ and copies only differing parts onto the
 * initial choice. The colour is kept in chosen_ and shown on a swatch button; chooseFont runs the
 * dialog and returns nothing on cancel.
 */
#include "font_color_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/hata_yakala.h"

namespace {

QString swatchStyle(const QColor& c) {
  return QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(c.name());
}

}  // namespace

QString installedFamily(const QString& family) {
  // Order of lookup: the family itself when empty or installed, then Qt's substitutes, then
  // whatever family the system's font matching resolves.
  if (family.isEmpty() || QFontDatabase::hasFamily(family)) return family;
  for (const QString& s : QFont::substitutes(family))
    if (QFontDatabase::hasFamily(s)) return s;
  // The font matching of the system (fontconfig's aliases: Arial -> Liberation Sans).
  return QFontInfo(QFont(family)).family();
}

FontChanges changedParts(const FontChoice& before, const FontChoice& after) {
  const QFont& a = before.font;
  const QFont& b = after.font;
  // Sizes compare as floating point, so 10 and 10.5 points count as a change.
  return {a.family() != b.family(),       a.pointSizeF() != b.pointSizeF(),
          a.bold() != b.bold(),           a.italic() != b.italic(),
          a.underline() != b.underline(), a.strikeOut() != b.strikeOut(),
          before.color != after.color};
}

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), chosen_(initial.color), initial_(initial) {
  setWindowTitle(QStringLiteral("Yazı Fontu"));
  QFont shown = initial.font;
  shown.setFamily(installedFamily(initial.font.family()));
  fonts_ = new QFontDialog(shown, this);
  // The font part is embedded: its own buttons give way to the dialog's.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setCurrentFont(shown);
  // Read back after setCurrentFont because the font part may report a font other than the one
  // given; choice compares against this, so a difference the dialog made is not taken for a user
  // change.
  shown_ = fonts_->currentFont();

  color_ = new QPushButton(this);
  color_->setFixedSize(48, 22);
  setColor(initial.color);
  guvenli_baglan(color_, &QPushButton::clicked, this, [this] {
    // A cancelled colour dialog returns an invalid colour, which leaves the current one.
    const QColor c = QColorDialog::getColor(chosen_, this, QStringLiteral("Renk"));
    if (c.isValid()) setColor(c);
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  guvenli_baglan(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  guvenli_baglan(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel(QStringLiteral("Renk :"), this));
  colorRow->addWidget(color_);
  colorRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
}

void FontColorDialog::setColor(const QColor& c) {
  chosen_ = c;
  color_->setStyleSheet(swatchStyle(c));
}

FontChoice FontColorDialog::choice() const {
  // Each part the user left as the dialog showed it keeps its given value.
  const QFont now = fonts_->currentFont();
  // Example: an initial family shown as its substitute, with only the size changed from 10 to 12,
  // returns the initial family at 12 points.
  FontChoice c = initial_;
  QFont& f = c.font;
  if (now.family() != shown_.family()) f.setFamily(now.family());
  if (now.pointSizeF() != shown_.pointSizeF()) f.setPointSizeF(now.pointSizeF());
  if (now.bold() != shown_.bold()) f.setBold(now.bold());
  if (now.italic() != shown_.italic()) f.setItalic(now.italic());
  if (now.underline() != shown_.underline()) f.setUnderline(now.underline());
  if (now.strikeOut() != shown_.strikeOut()) f.setStrikeOut(now.strikeOut());
  // The colour is always taken from chosen_, which starts as the initial colour.
  c.color = chosen_;
  return c;
}

std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) {
  FontColorDialog d(initial, parent);
  // Any result other than Accepted, such as closing the window, counts as a cancel.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.choice();
}
