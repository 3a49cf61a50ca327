#include "ana_baglanti.h"

#include <QDateTime>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <utility>

#include "acilis.h"
#include "bar_menu_U.h"
#include "hata_cozumu_U.h"
#include "hata_yakala.h"
#include "isyeri_U.h"
#include "legacy/eski_veri_sorusu.h"
#include "pencere_kayitlari.h"
#include "secim_U.h"
#include "store/aranan_kayit.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/prompter.h"
#include "store/yedekleme.h"

namespace {

// The main window closes once control is back in the event loop.
std::function<void()> kapatici(QWidget& ana) {
  return [&ana] { QTimer::singleShot(0, &ana, &QWidget::close); };
}

AcilisPencereleri pencereler(Tbar_menu_F& ana, TData& d) {
  AcilisPencereleri p;
  p.baslik = [&ana] { ana.setWindowTitle(ana_pencere_basligi()); };
  p.isyeri_secimi = [&ana] { ana.CalisilanIsyeri1Click(); };
  p.hata_cozumu = [&ana, &d](const QString& mesaj, const QString& sinif) {
    HataCozumuOrtami o;
    o.program_dizini = program_dizini();
    o.veri_dizini = veri_dizini();
    o.tablolari_kapat = [&d] { d.tablolari_kapat(); };
    o.yedek_dizini_oku = [&d] { return yedek_dizini(d); };
    o.ana_pencereyi_kapat = kapatici(ana);
    o.baslat = [](const QString& program) { return QProcess::startDetached(program, {}); };
    o.hakkinda = [](QWidget* s) { pencere_ac(Pencere::program_hakkinda, s); };
    o.geri_yukle = [](QWidget* s) {
      veriler_geri_yuklendi = false;
      pencere_ac(Pencere::geri_yukle, s);
      return veriler_geri_yuklendi;
    };
    Thata_cozumu_F f(o, &ana);
    f.hatayi_goster(mesaj, sinif);
    f.exec();
    return f.geri_yuklendi();
  };
  p.dil_dugmesi = [&ana](const QString& kod) { ana.dil_dugmesini_ayarla(kod); };
  p.menu_kilit = [&ana] { ana.menu_kilit(); };
  p.barkod_karti = [&ana] { pencere_ac(Pencere::bar_kart, &ana); };
  p.programi_kapat = kapatici(ana);
  p.oto_yedek = [&ana] { pencere_ac(Pencere::oto_ydk, &ana); };
  p.isyeri_adi = [&ana](const QString& ad) { ana.isyeri_adini_goster(ad); };
  p.eski_veri_klasoru = [&d] { return eski_veri_klasorunu_donustur_sor(d); };
  return p;
}

// Why no window opens on closed tables, by what the window works on.
QString tablolar_kapali_mesaji(Tbar_menu_F::Tablolar t) {
  const QString ne = t == Tbar_menu_F::Tablolar::Katalog
                         ? QStringLiteral("Çalışılan işyerinin barkod ve dizayn tabloları")
                     : t == Tbar_menu_F::Tablolar::Isyerleri
                         ? QStringLiteral("İşyeri tabloları")
                         : QStringLiteral("Genel ayarlar tablosu");
  return ne + QStringLiteral(
                  " açılamadı; bu pencere açılsaydı boş görünürdü. Verileriniz diskte "
                  "durmaktadır.\r\rAçılışta bildirilen sorunu gidermek için sorun giderme "
                  "penceresini açabilir (yedekten geri yükleme de oradadır), başka bir işyeri "
                  "seçebilir ya da sorunu giderdikten sonra programı yeniden başlatabilirsiniz."
                  "\r\rSorun giderme penceresi açılsın mı?");
}

}  // namespace

void ana_pencereyi_bagla(Tbar_menu_F& ana, TData& d) {
  auto acilis_bitti = std::make_shared<bool>(false);
  AcilisPencereleri p = pencereler(ana, d);
  // The start-up's last open error, so the troubleshooting window can be offered again later.
  struct SonHata {
    QString mesaj, sinif;
  };
  auto son_hata = std::make_shared<SonHata>();
  p.hata_cozumu = [cozum = p.hata_cozumu, son_hata](const QString& mesaj, const QString& sinif) {
    *son_hata = {mesaj, sinif};
    return cozum(mesaj, sinif);
  };
  // Closing the automatic-backup window makes the main window active again. With a backup due at
  // every activation ("Program açılışında") that return would start the next backup, and so on
  // without end; so the activation that comes back from it, and any while it is open, start none.
  // Opening any other window (the main window loses activation) ends that.
  struct OtoYedekDonusu {
    bool acik = false;
    bool donus = false;
  };
  auto oto = std::make_shared<OtoYedekDonusu>();
  p.oto_yedek = [ac = p.oto_yedek, oto] {
    oto->acik = true;
    struct Kapat {
      OtoYedekDonusu& o;
      ~Kapat() {
        o.acik = false;
        o.donus = true;
      }
    } kapat{*oto};
    if (ac) ac();
  };
  ana.FormDeactivate = [oto](Tbar_menu_F&) {
    if (!oto->acik) oto->donus = false;
  };
  ana.FormShow = [&d, p, acilis_bitti](Tbar_menu_F&) {
    // Activation checks start once the sequence has run, also when it stopped on an error;
    // the first one follows the show at once.
    try {
      FormShow(d, p);
    } catch (...) {
      *acilis_bitti = true;
      throw;
    }
    *acilis_bitti = true;
    FormActivate(d, p, QDateTime::currentDateTime());
  };
  ana.FormActivate = [&d, p, acilis_bitti, oto](Tbar_menu_F&) {
    if (!*acilis_bitti || oto->acik) return;
    if (std::exchange(oto->donus, false)) return;
    FormActivate(d, p, QDateTime::currentDateTime());
    // A restore from a dialog may have brought another active company.
    if (p.isyeri_adi && d.aktif.Active() && !d.aktif.IsEmpty())
      p.isyeri_adi(d.aktif.FieldByName(QStringLiteral("ADI")).AsString());
  };
  ana.acilista_sifre_aktif = [&d] {
    return d.g_ayar.Active() && !d.g_ayar.IsEmpty() &&
           d.g_ayar.FieldByName(QStringLiteral("ACILISTA_SIFRELEMEAKTIF")).AsBoolean();
  };
  ana.tablolar_hazir = [&d, p, son_hata](Tbar_menu_F::Tablolar t) {
    const auto acik = [&d, t] {
      switch (t) {
        case Tbar_menu_F::Tablolar::Katalog:
          return d.bar_bilgi.Active() && d.bar_dzyn.Active();
        case Tbar_menu_F::Tablolar::Isyerleri:
          return d.isyeri.Active() && d.aktif.Active();
        case Tbar_menu_F::Tablolar::Ayarlar:
          return d.g_ayar.Active();
      }
      return true;
    };
    if (acik()) return true;
    if (prompter().question(QStringLiteral("Uyarı"), tablolar_kapali_mesaji(t), PromptIcon::Warning,
                            PromptButton::Yes | PromptButton::No,
                            PromptButton::Yes) != PromptButton::Yes)
      return false;
    const QString mesaj =
        son_hata->mesaj.isEmpty() ? QStringLiteral("Tablolar açık değil.") : son_hata->mesaj;
    // A restore made there brings other data: the start-up runs again on it.
    if (p.hata_cozumu(mesaj, son_hata->sinif)) FormShow(d, p);
    return acik();
  };
  ana.barkod_tablosu_bos = [&d] { return d.bar_bilgi.Active() && d.bar_bilgi.IsEmpty(); };
  ana.aranan_kayda_git = [&d] { aranan_kayda_git(d); };
  ana.isyeri_formu = [](QWidget* s) {
    Tisyeri_F f(s);
    f.exec();
  };
  ana.isyeri_secimi = [&ana, &d](QWidget* s) {
    Tsecim_F f(s);
    f.exec();
    if (d.aktif.Active() && !d.aktif.IsEmpty())
      ana.isyeri_adini_goster(d.aktif.FieldByName(QStringLiteral("ADI")).AsString());
  };
  d.menu_kilit = [&ana] { ana.menu_kilit(); };

  HataOrtami& h = hata_ortami();
  h.program_dizini = program_dizini();
  h.ana_pencereyi_kapat = kapatici(ana);
  h.yukselt = [&d, &ana](int adim) { yukseltme_adimini_calistir(d, adim, kapatici(ana)); };
}
