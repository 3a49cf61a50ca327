/*
 * Copies the current record of bar_bilgi into a new record through an XML file. The row's fields
 * are written under one row element, then read back into an inserted record and posted. A failure
 * to make the folder, write, read or parse throws DatabaseError naming the file.
 */
#include "satir_klonu.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "datam.h"
#include "dizinler.h"
#include "errors.h"
#include "prompter.h"

namespace {

const QString kok_adi = QStringLiteral("xml_satir_klonla");
const QString satir_adi = QStringLiteral("row_fhrkt");

[[noreturn]] void hata(const QString& dosya, const QString& neden) {
  throw DatabaseError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(dosya), neden));
}

}  // namespace

QString satir_klonu_dosyasi() {
  return QDir(xml_dizini()).filePath(kok_adi + QStringLiteral(".xml"));
}

void satiri_dosyaya_yaz(Dataset& ds, const QString& dosya) {
  QDomDocument belge;
  QDomElement kok = belge.createElement(kok_adi);
  belge.appendChild(kok);
  QDomElement satir = belge.createElement(satir_adi);
  kok.appendChild(satir);
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const Field& f = ds.FieldAt(i);
    // Element names are the lowercased field names, which the reader uses to look the fields up;
    // an empty value leaves an empty element.
    QDomElement e = belge.createElement(f.FieldName().toLower());
    const QString metin = f.AsString();
    if (!metin.isEmpty()) e.appendChild(belge.createTextNode(metin));
    satir.appendChild(e);
  }
  if (!QDir().mkpath(QFileInfo(dosya).absolutePath())) hata(dosya, QStringLiteral("klasör oluşturulamadı"));
  // QSaveFile replaces the file only on a successful commit, so a failed write leaves the previous
  // file.
  QSaveFile f(dosya);
  if (!f.open(QIODevice::WriteOnly)) hata(dosya, f.errorString());
  f.write(belge.toByteArray(1));
  if (!f.commit()) hata(dosya, f.errorString());
}

void satiri_dosyadan_ekle(Dataset& ds, const QString& dosya) {
  QFile f(dosya);
  if (!f.open(QIODevice::ReadOnly)) hata(dosya, f.errorString());
  QDomDocument belge;
  if (!belge.setContent(&f)) hata(dosya, QStringLiteral("okunamayan XML"));
  const QDomElement satir = belge.documentElement().firstChildElement(satir_adi);
  if (satir.isNull()) hata(dosya, QStringLiteral("'%1' bulunamadı").arg(satir_adi));
  if (ds.State() != DatasetState::Insert) ds.Insert();
  for (QDomElement e = satir.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
    const QString ad = e.tagName().toLower();
    // The record number is not copied, so the new record does not take the source's value.
    if (ad == QLatin1String("auto_barbilgi_no")) continue;
    Field* alan = ds.FindField(ad);
    // Elements without a matching writable field are skipped.
    if (!alan || alan->ReadOnly()) continue;
    const QString metin = e.text();
    if (alan->DataType() == FieldType::Logical) {
      // Logical fields become true for "True" in any letter case and false for any other non-empty
      // text; other fields whose text is empty or "0" are not set.
      if (!metin.isEmpty()) alan->setAsBoolean(metin.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    } else if (!metin.isEmpty() && metin != QLatin1String("0")) {
      alan->setAsString(metin);
    }
  }
  ds.Post();
  ds.Refresh();
}

bool aktif_satiri_klonla(TData& data) {
  Dataset& ds = data.bar_bilgi;
  ds.Refresh();
  if (ds.IsEmpty()) {
    prompter().information(QStringLiteral("Bilgi"),
                           QStringLiteral("Hiç Kayıt yok. Dolayısıyla kopyalanacak satır bulunamadı."));
    return false;
  }
  const QString dosya = satir_klonu_dosyasi();
  // The row is written before the cursor moves to the last row, so the copy is of the row that was
  // current.
  satiri_dosyaya_yaz(ds, dosya);
  ds.Last();
  satiri_dosyadan_ekle(ds, dosya);
  return true;
}
