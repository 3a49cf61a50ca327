#pragma once
// A program folder of its own, laid out as on a first start, with its data module and hooks for
// the start-up sequence that record what they were asked to do.

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "i18n/mesajlar.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "ui/app/acilis.h"

// A program folder laid out as on a first start, with its data module and recording hooks.
struct Kurulum {
  QTemporaryDir tmp;
  std::unique_ptr<TData> d;
  int secim = 0, kart = 0, kapat = 0, yedek = 0, kilit = 0;
  QStringList cozum;  // troubleshooting window: message then class
  QString dil;
  std::function<void()> secim_eylemi;

  Kurulum() {
    layOutProgramFolder(tmp.path());
    d = std::make_unique<TData>(tmp.path());
  }
  ~Kurulum() {
    d.reset();
    program_dizinini_ata({});
    acilis_suruyor = false;
    LANG_kodu = QStringLiteral("TUR");
  }
  AcilisPencereleri p() {
    AcilisPencereleri w;
    w.isyeri_secimi = [this] {
      ++secim;
      if (secim_eylemi) secim_eylemi();
    };
    w.hata_cozumu = [this](const QString& m, const QString& s) { cozum << m << s; };
    w.dil_dugmesi = [this](const QString& k) { dil = k; };
    w.menu_kilit = [this] { ++kilit; };
    w.barkod_karti = [this] { ++kart; };
    w.programi_kapat = [this] { ++kapat; };
    w.oto_yedek = [this] { ++yedek; };
    return w;
  }
  AcilisSonucu ac() { return FormShow(*d, p()); }
  QString veri(const QString& ad = {}) const { return QDir(veri_dizini()).filePath(ad); }
  QString sirket(const QString& ad) const { return veri("Veriler/" + ad); }

  // Adds a company through the data module (its folder comes from the template).
  void isyeri_ekle(const QString& kodu, const QString& adi) {
    d->isyeri.Insert();
    d->isyeri.FieldByName("KODU").setAsString(kodu);
    d->isyeri.FieldByName("ADI").setAsString(adi);
    d->isyeri.Post();
  }
  void aktif_no(qint64 no) {
    d->aktif.Edit();
    d->aktif.FieldByName("AKTIFISYERINO").setAsInteger(no);
    d->aktif.Post();
  }
};
