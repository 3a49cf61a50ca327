/*
 * Finds the size a paper name gets from the default printer and applies a standard name's size to
 * a design's paper size fields. sistem_kagit_olcusu is the default size function that
 * kagit_adini_uygula calls.
 */
#include "kagit_ayari.h"

#include <QPageSize>
#include <QPrinterInfo>

#include "i18n/mesajlar.h"
#include "kagit.h"
#include "store/dataset.h"
#include "store/prompter.h"

// For "Default" the result is the printer's default page, or A4 without a printer. A printer
// without custom sizes must list a page of the same QPageSize id.
std::optional<QSizeF> sistem_kagit_olcusu(const QString& ad) {
  const KagitSecimi k = kagit_sec(ad, 0, 0);
  const QPrinterInfo yazici = QPrinterInfo::defaultPrinter();
  if (k.tur == KagitTuru::Varsayilan) {
    if (yazici.isNull()) return QSizeF(210, 297);
    return yazici.defaultPageSize().size(QPageSize::Millimeter);
  }
  if (yazici.isNull() || yazici.supportsCustomPageSizes()) return k.boyutMm;
  // FuzzyMatch lets a size close to a standard one take that standard's id. A result of Custom
  // means no standard matched, so it is never taken as support.
  const QPageSize istenen(k.boyutMm, QPageSize::Millimeter, k.ad, QPageSize::FuzzyMatch);
  for (const QPageSize& s : yazici.supportedPageSizes())
    if (s.id() == istenen.id() && s.id() != QPageSize::Custom) return k.boyutMm;
  return std::nullopt;
}

bool kagit_olcusu_girilir(const QString& ad) {
  return !standart_kagit_mi(ad);
}

// The name is matched ignoring case here, so "a4" is applied although kagit_olcusu_girilir("a4")
// is true.
QSizeF kagit_adini_uygula(Dataset& dizayn, const QString& ad, QSizeF ornek,
                          const KagitOlcusu& olcu) {
  if (ad.isEmpty()) return ornek;
  bool standart = false;
  for (const QString& s : standart_kagit_adlari())
    if (s.compare(ad, Qt::CaseInsensitive) == 0) standart = true;
  if (!standart) return ornek;

  // An empty size function counts as a refusal and shows the error.
  if (const std::optional<QSizeF> yeni = olcu ? olcu(ad) : std::nullopt)
    ornek = *yeni;
  else
    prompter().message(QStringLiteral("HATA"), mesaj(1014) + ad + mesaj(1015), PromptIcon::Error);

  // The fields are also brought in line after a refusal, using the page size that was kept.
  Field& boy = dizayn.FieldByName(QStringLiteral("KAGIT_BOYU"));
  Field& en = dizayn.FieldByName(QStringLiteral("KAGIT_ENI"));
  // The comparison is exact, and nothing is written when the fields already match, so an unchanged
  // design stays out of Edit.
  if (boy.IsNull() || en.IsNull() || boy.AsFloat() != ornek.height() ||
      en.AsFloat() != ornek.width()) {
    const DatasetState s = dizayn.State();
    if (s != DatasetState::Edit && s != DatasetState::Insert) dizayn.Edit();
    boy.setAsFloat(ornek.height());
    en.setAsFloat(ornek.width());
  }
  return ornek;
}
