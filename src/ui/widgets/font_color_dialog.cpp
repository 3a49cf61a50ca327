#include "font_color_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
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

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), chosen_(initial.color) {
  setWindowTitle(QStringLiteral("Yazı Fontu"));
  fonts_ = new QFontDialog(initial.font, this);
  // The font part is embedded: its own buttons give way to the dialog's.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setCurrentFont(initial.font);

  color_ = new QPushButton(this);
  color_->setFixedSize(48, 22);
  setColor(initial.color);
  guvenli_baglan(color_, &QPushButton::clicked, this, [this] {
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
  return {fonts_->currentFont(), chosen_};
}

std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) {
  FontColorDialog d(initial, parent);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.choice();
}
