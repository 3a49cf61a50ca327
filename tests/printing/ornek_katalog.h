#pragma once
// A program folder with one company, one 3 x 8 design and a few barcode records, made through the
// data module as the program would.

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

#include "store/datam.h"
#include "store/dizinler.h"

struct OrnekKatalog {
  QTemporaryDir tmp;
  QString root;
  std::unique_ptr<TData> data;

  OrnekKatalog() : root(tmp.path()) {
    layOutProgramFolder(root);
    data = std::make_unique<TData>(root);
    data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
    data->aktif.setDatabaseName(veri_dizini());
    data->aktif.Open();
    data->aktif.Insert();
    data->aktif.FieldByName("KODU").setAsString(QStringLiteral("Veriler"));
    data->aktif.Post();
    data->tablolari_ac();
  }
  ~OrnekKatalog() { kapat(); }

  // Closes the data module, so another process can use the folder alone.
  void kapat() {
    data.reset();
    program_dizinini_ata({});
  }

  // A design with every field of `alanlar` written over what the insert rules gave it.
  void dizayn_ekle(const QString& ad, const QVariantMap& alanlar) {
    Dataset& dz = data->bar_dzyn;
    dz.Insert();
    dz.FieldByName("DIZAYN_ADI").setAsString(ad);
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
      dz.FieldByName(it.key()).setValue(it.value());
    dz.Post();
  }

  void kayit_ekle(const QString& numara, QVariant adet, bool secili = false,
                  const QString& format = QStringLiteral("Code 128")) {
    Dataset& b = data->bar_bilgi;
    b.Insert();
    b.FieldByName("Numarasi").setAsString(numara);
    b.FieldByName("Formati").setAsString(format);
    b.FieldByName("BASKI_ADEDI").setValue(adet);
    b.FieldByName("SECILDI").setAsBoolean(secili);
    b.FieldByName("YAZI_METNI_1").setAsString(QStringLiteral("Firma ") + numara);
    b.Post();
  }
};
