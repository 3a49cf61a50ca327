#include "acilis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "hata_yakala.h"
#include "i18n/mesajlar.h"
#include "legacy/paradox_donusumu.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dil_secimi.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "store/server.h"
#include "store/sifre_kurallari.h"
#include "store/surum.h"
#include "store/tablo_yukseltme.h"

namespace {

const QString sablon_dosyalari[] = {
    QStringLiteral("bardzyn_dty.DB"), QStringLiteral("bardzyn_dty.PX"),
    QStringLiteral("bardzyn_dty.XG0"), QStringLiteral("bardzyn_dty.YG0")};
const QString varsayilan_isyeri = QStringLiteral("Veriler");

void cagir(const std::function<void()>& f) {
  if (f) f();
}

// Step 3: the design detail table was added later; the default company gets the template's copy.
// Returns false (after saying so) when neither copy exists.
bool sablonu_denetle() {
  const QDir veri(veri_dizini());
  const QString hedef_klasor = veri.filePath(varsayilan_isyeri);
  if (QFileInfo::exists(QDir(hedef_klasor).filePath(sablon_dosyalari[0]))) return true;
  const QDir sablon(sablon_klasoru());
  if (!QFileInfo::exists(sablon.filePath(sablon_dosyalari[0]))) {
    prompter().warning(QStringLiteral("Uyarı"), mesaj(2402));
    return false;
  }
  // Into an existing company folder only: a missing one is made whole when its company is saved.
  if (!QFileInfo(hedef_klasor).isDir()) return true;
  for (const QString& ad : sablon_dosyalari) {
    const QString kaynak = sablon.filePath(ad);
    if (!QFileInfo::exists(kaynak)) continue;  // index files belong to the old engine
    const QString hedef = QDir(hedef_klasor).filePath(ad);
    QFile::remove(hedef);
    QFile::copy(kaynak, hedef);
  }
  return true;
}

// Passwords and answers that older versions stored in plain text become hashes before anything
// reads them. A failure is reported and the start-up goes on, so the session lock still applies.
void sifreleri_donustur(TData& d) {
  try {
    duz_sirlari_donustur(d);
  } catch (const std::exception& e) {
    prompter().error(QStringLiteral("Hata"),
                     QStringLiteral("Şifre ayarları güvenli biçime dönüştürülemedi: %1")
                         .arg(QString::fromStdString(e.what())));
  }
}

void paylasilanlari_ac(Dataset& ds) {
  ds.Close();
  ds.setDatabaseName(veri_dizini());
  ds.Open();
}

// Step 5 and 6: make sure an active company exists.
void aktif_isyerini_sagla(TData& d, const AcilisPencereleri& p) {
  if (!d.isyeri.IsEmpty()) {
    const QVariant no =
        d.aktif.IsEmpty()
            ? QVariant(0)
            : QVariant(d.aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).AsInteger());
    if (d.isyeri.Locate(QStringLiteral("AUTO_ISYERINO"), no)) return;
    if (d.isyeri.RecordCount() == 1) {
      d.isyeri.First();
      d.aktif_isyerini_yaz();
      prompter().information(QStringLiteral("Bilgi"),
                             mesaj(1035) + d.isyeri.FieldByName(QStringLiteral("ADI")).AsString());
    } else {
      cagir(p.isyeri_secimi);
    }
    return;
  }
  d.isyeri.Insert();
  d.isyeri.FieldByName(QStringLiteral("KODU")).setAsString(varsayilan_isyeri);
  d.isyeri.FieldByName(QStringLiteral("ADI")).setAsString(QStringLiteral("İşyeri Adı"));
  d.isyeri.Post();
  if (d.isyeri.RecordCount() == 1) {
    d.isyeri.First();
    d.aktif_isyerini_yaz();
  } else {
    cagir(p.isyeri_secimi);
  }
  paylasilanlari_ac(d.g_ayar);
}

bool klasor_var(const QString& klasor) {
  if (QFileInfo(klasor).isDir()) return true;
  prompter().error(QStringLiteral("Hata"), mesaj(1036) + klasor + mesaj(1037));
  return false;
}

// The active company's tables: its folder, or its schema on the catalogue server.
bool isyeri_verisi_var(TData& d) {
  if (!catalogueServer()) return klasor_var(d.aktif_isyeri_klasoru());
  const QString kodu = d.aktif.FieldByName(QStringLiteral("KODU")).AsString();
  if (!kodu.isEmpty() && companyDataExists(kodu)) return true;
  prompter().error(QStringLiteral("Hata"), mesaj(1036) + companyDataPlace(kodu) + mesaj(1037));
  return false;
}

enum class AcmaSonucu { Acildi, Durdu, GeriYuklendi };

// Step 9.
AcmaSonucu tablolari_yukselterek_ac(TData& d, const AcilisPencereleri& p) {
  for (int sayac = 1;; ++sayac) {
    try {
      p.tablolari_ac ? p.tablolari_ac() : d.tablolari_ac();
      return AcmaSonucu::Acildi;
    } catch (const DatabaseError& e) {
      const int adim = yukseltme_adimi(e.message());
      if (adim == 0) {
        d.tablolari_kapat();
        const bool geri_yuklendi = p.hata_cozumu && p.hata_cozumu(e.message(), hata_sinifi(e));
        return geri_yuklendi ? AcmaSonucu::GeriYuklendi : AcmaSonucu::Durdu;
      }
      if (e.message().compare(QStringLiteral("g_ayar: Field 'DEFAULT_BAR_FORMAT' not found"),
                              Qt::CaseInsensitive) == 0)
        prompter().information(QStringLiteral("BİLGİNİZ OLSUN"), surum_guncelleme_bildirimi);
      yukseltme_adimini_calistir(d, adim, p.programi_kapat);
      if (sayac >= acma_denemesi_sayisi) {
        prompter().error(QStringLiteral("Hata"), hata_kodu_6367);
        return AcmaSonucu::Acildi;  // the sequence goes on with the tables closed
      }
    }
  }
}

}  // namespace

void yukseltme_adimini_calistir(TData& d, int adim, const std::function<void()>& programi_kapat) {
  d.bar_dzyn.Close();
  d.bar_dzyn2.Close();
  YukseltmeBaglami b;
  b.kapat = [&d](const QStringList& adlar) {
    for (Dataset* ds : d.datasets())
      if (adlar.contains(ds->Name())) ds->Close();
  };
  b.calistir = [&d](const QString& klasor, const QString& sql) {
    d.genel_sorgu_calistir(klasor, sql);
  };
  b.veri_dizini = veri_dizini();
  // The company statements go to the active company's folder, so the step cures the open that
  // failed whichever company is active.
  b.sirket_klasoru = d.aktif_isyeri_klasoru();
  b.programi_kapat = programi_kapat;
  if (adim == 407)
    tabloya_alan_insert_et_bardzyn_407_oncesi(b);
  else if (genel_ayarlar_408_sonrasi(b.veri_dizini))
    sirket_tablolarini_408e_yukselt(b);  // only this company is behind
  else
    tabloya_alan_insert_et_resim_bardzyn_408_oncesi(b);
}

namespace {

AcilisSonucu acilis_sirasi(TData& d, const AcilisPencereleri& p) {
  acilis_suruyor = true;
  cagir(p.baslik);
  // Old tables where ours are expected are not damaged: the user may convert them first.
  if (p.eski_veri_klasoru && paradox_veri_klasoru_mu(veri_dizini()) && !p.eski_veri_klasoru())
    return AcilisSonucu::Durdu;
  if (!sablonu_denetle()) return AcilisSonucu::Durdu;

  // A damaged shared table gets the advice a damaged company table gets, not the engine's words.
  try {
    d.aktif.Close();
    d.isyeri.Close();
    paylasilanlari_ac(d.aktif);
    paylasilanlari_ac(d.isyeri);
    aktif_isyerini_sagla(d, p);
  } catch (const DatabaseError& e) {
    if (yukseltme_adimi(e.message()) != 0) throw;
    d.tablolari_kapat();
    if (p.hata_cozumu && p.hata_cozumu(e.message(), hata_sinifi(e))) return acilis_sirasi(d, p);
    return AcilisSonucu::Durdu;
  }

  if (!klasor_var(veri_dizini())) return AcilisSonucu::Durdu;
  if (!isyeri_verisi_var(d)) return AcilisSonucu::Durdu;

  switch (tablolari_yukselterek_ac(d, p)) {
    case AcmaSonucu::Acildi:
      break;
    case AcmaSonucu::Durdu:
      return AcilisSonucu::Durdu;
    case AcmaSonucu::GeriYuklendi:
      return acilis_sirasi(d, p);  // other data: every step again, from the companies on
  }

  sifreleri_donustur(d);
  const QString dil = baslangic_dili(d);
  if (p.dil_dugmesi) p.dil_dugmesi(dil);
  cagir(p.menu_kilit);
  if (p.isyeri_adi && d.aktif.Active())
    p.isyeri_adi(d.aktif.FieldByName(QStringLiteral("ADI")).AsString());
  acilis_suruyor = false;

  if (d.bar_bilgi.Active() && d.bar_bilgi.IsEmpty()) cagir(p.barkod_karti);
  guncelleyiciyi_devret(program_dizini());
  return AcilisSonucu::Tamamlandi;
}

}  // namespace

AcilisSonucu FormShow(TData& d, const AcilisPencereleri& p) {
  // Also when the sequence stopped: a company chosen afterwards must open its tables.
  struct Bitti {
    ~Bitti() { acilis_suruyor = false; }
  } bitti;
  return acilis_sirasi(d, p);
}

bool yedek_zamani_geldi(bool otomatik, const QDate& son, int aralik, const QDateTime& simdi) {
  if (!otomatik) return false;
  if (!son.isValid()) return true;
  const double gun = son.daysTo(simdi.date()) + simdi.time().msecsSinceStartOfDay() / 86400000.0;
  return gun >= aralik;
}

void FormActivate(TData& d, const AcilisPencereleri& p, const QDateTime& simdi) {
  Dataset& g = d.g_ayar;
  if (!g.Active()) return;  // start-up stopped before the tables opened
  if (!g.IsEmpty()) {
    Field& surum = g.FieldByName(QStringLiteral("ALPHA2"));
    if (surum.AsString() != program_surumu) {
      g.Edit();
      surum.setAsString(program_surumu);
      g.Post();
    }
  } else {
    QDir().mkpath(yedek_klasoru());
    g.Insert();
    g.FieldByName(QStringLiteral("YEDEKLENECEKDIZIN")).setAsString(yedek_klasoru());
    g.FieldByName(QStringLiteral("OTOMATIKYEDEKLEME_AKTIF")).setAsBoolean(true);
    g.FieldByName(QStringLiteral("YEDEKLEMEARALIGI")).setAsInteger(1);
    g.FieldByName(QStringLiteral("AYNITARIHLIYEDEKTEUYAR")).setAsBoolean(true);
    g.FieldByName(QStringLiteral("TUMUNUYEDEKLE")).setAsBoolean(true);
    g.FieldByName(QStringLiteral("ALPHA1")).setAsString(program_surumu);
    g.FieldByName(QStringLiteral("ALPHA2")).setAsString(program_surumu);
    g.Post();
  }
  if (yedek_zamani_geldi(g.FieldByName(QStringLiteral("OTOMATIKYEDEKLEME_AKTIF")).AsBoolean(),
                         g.FieldByName(QStringLiteral("SONYEDEKTARIHI")).AsDate(),
                         int(g.FieldByName(QStringLiteral("YEDEKLEMEARALIGI")).AsInteger()), simdi))
    cagir(p.oto_yedek);
}

void guncelleyiciyi_devret(const QString& program_dizini, int bekleme_ms) {
  const QDir kok(program_dizini);
  const QString yeni = kok.filePath(QStringLiteral("surum_al.exe"));
  if (!QFileInfo::exists(yeni)) return;
  const QString yardim = kok.filePath(QStringLiteral("Help/surum_al.exe"));
  if (!QFileInfo::exists(yardim)) {
    kok.mkpath(QStringLiteral("Help"));
    QFile::copy(yeni, yardim);
    QThread::msleep(bekleme_ms);
  }
  QFile::remove(yeni);
  QThread::msleep(bekleme_ms);
}
