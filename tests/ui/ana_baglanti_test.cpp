// The main window wired to a real data module: what a start of the program does on screen.
#include "ui/app/ana_baglanti.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/schema.h"
#include "store/tablo_yukseltme.h"
#include "ui/app/bar_menu_U.h"
#include "ui/app/hata_cozumu_U.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"

TEST(AnaBaglanti, StartOnAnEmptyFolderThenTheHandlerUpgradesACompany) {
  ScriptedPrompter sp;
  const HataOrtami onceki = hata_ortami();
  QTemporaryDir tmp;
  layOutProgramFolder(tmp.path());
  int kart = 0, yedek = 0;
  pencere_kaydet(Pencere::bar_kart, [&](QWidget*) { ++kart; });
  pencere_kaydet(Pencere::oto_ydk, [&](QWidget*) { ++yedek; });
  {
    TData d(tmp.path());
    Tbar_menu_F ana;
    ana_pencereyi_bagla(ana, d);
    ana.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(ana.windowTitle(), ana_pencere_basligi());
    EXPECT_EQ(ana.isyeri_adi_etiketi->text(), "İşyeri Adı");
    EXPECT_FALSE(acilis_suruyor);
    EXPECT_EQ(kart, 1);
    EXPECT_GE(yedek, 1);
    EXPECT_EQ(d.g_ayar.RecordCount(), 1);
    EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
    EXPECT_EQ(hata_ortami().program_dizini, program_dizini());

    ana.Dizayn1Popup();
    EXPECT_FALSE(ana.DizaynBul1->isVisible());  // the catalogue is empty

    // The lock reads the opening password from the general settings: with the password on, the
    // session item opens ("&Oturumu Aç" -> unlocked) and closes it again.
    EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Aç");
    EXPECT_FALSE(ana.OturumAc1->isEnabled());
    d.g_ayar.Edit();
    d.g_ayar.FieldByName("ACILISTA_SIFRELEMEAKTIF").setAsBoolean(true);
    d.g_ayar.Post();
    ana.menu_kilit();
    EXPECT_TRUE(ana.Dizayn1->menuAction()->isEnabled());
    EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Kapat");
    ana.menu_kilit();
    EXPECT_FALSE(ana.Dizayn1->menuAction()->isEnabled());
    EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Aç");

    // A filter built from a text with a quotation mark: the standard box, then message 1044.
    sp.shown.clear();
    EXPECT_FALSE(hatalari_yakala([&] {
      d.bar_bilgi.setFilter("Numarasi='12'3'");
      d.bar_bilgi.setFiltered(true);
      return true;
    }));
    ASSERT_EQ(sp.shown.size(), 2u);
    EXPECT_EQ(sp.shown[1].text, mesaj(1044));
    EXPECT_EQ(sp.shown[1].caption, "ÖZEL KARAKTER HATASI");

    // An old design table met after start-up: the handler runs step 407 and leaves the design
    // tables closed until the next start.
    d.tablolari_kapat();
    TableDef t = tableDef(TableId::bardzyn);
    QStringList eksik;
    for (const AlanIfadesi& i : ifadeler_407()) eksik << i.alan;
    std::erase_if(t.fields, [&](const FieldDef& f) { return eksik.contains(f.name); });
    const QString dosya = QDir(veri_dizini()).filePath("Veriler/bardzyn.DB");
    QFile::remove(dosya);
    createTableFile(dosya, t);
    try {
      d.tablolari_ac();
      FAIL() << "old table opened";
    } catch (const DatabaseError& e) {
      sp.shown.clear();
      ApplicationEvents1Exception(e.message(), hata_sinifi(e));
    }
    EXPECT_EQ(sp.texts(), (QStringList{"bar_dzyn: Field 'Yazi_Ekle_21' not found", mesaj(1034)}));
    EXPECT_FALSE(d.bar_dzyn.Active());
    d.tablolari_ac();  // the next start opens it
  }
  pencere_kaydet(Pencere::bar_kart, nullptr);
  pencere_kaydet(Pencere::oto_ydk, nullptr);
  hata_ortami() = onceki;
  program_dizinini_ata({});
  LANG_kodu = "TUR";
}

TEST(AnaBaglanti, BackupAtEveryActivationDoesNotRestartFromItsOwnWindow) {
  ScriptedPrompter sp;
  const HataOrtami onceki = hata_ortami();
  QTemporaryDir tmp;
  layOutProgramFolder(tmp.path());
  int yedek = 0;
  pencere_kaydet(Pencere::bar_kart, [](QWidget*) {});
  {
    TData d(tmp.path());
    Tbar_menu_F ana;
    // The automatic-backup window stands in: it counts and, like the real one, stores the date.
    pencere_kaydet(Pencere::oto_ydk, [&](QWidget*) {
      ++yedek;
      d.g_ayar.Edit();
      d.g_ayar.FieldByName("SONYEDEKTARIHI").setAsDate(QDate::currentDate());
      d.g_ayar.Post();
      // Returning to the main window while the backup window is still open starts nothing.
      ana.FormActivate(ana);
    });
    ana_pencereyi_bagla(ana, d);
    ana.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(yedek, 1) << "the first start backs up once";
    d.g_ayar.Edit();
    d.g_ayar.FieldByName("YEDEKLEMEARALIGI").setAsInteger(0);  // "Program açılışında"
    d.g_ayar.Post();

    // Each return from another dialog (the main window lost activation first) backs up; the
    // return from the backup window itself does not.
    for (int donus = 1; donus <= 3; ++donus) {
      ana.FormDeactivate(ana);
      ana.FormActivate(ana);
      EXPECT_EQ(yedek, 1 + donus);
      ana.FormActivate(ana);  // back from the backup window
      EXPECT_EQ(yedek, 1 + donus);
    }
  }
  pencere_kaydet(Pencere::bar_kart, nullptr);
  pencere_kaydet(Pencere::oto_ydk, nullptr);
  hata_ortami() = onceki;
  program_dizinini_ata({});
  LANG_kodu = "TUR";
}

// A damaged shared table at start: the troubleshooting window with the engine's words in its
// error label (no bare English box), and afterwards no window opens on the closed tables; the
// user is told why and may open the troubleshooting window again.
TEST(AnaBaglanti, DamagedCompanyListAtStartGetsTheTroubleshootingWindowAndNoEmptyWindows) {
  ScriptedPrompter sp;
  const HataOrtami onceki = hata_ortami();
  QTemporaryDir tmp;
  layOutProgramFolder(tmp.path());
  {
    QFile f(QDir(tmp.path()).filePath("DATA/isyeri.DB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
  }
  int kart = 0, cozum = 0;
  QString etiket;
  pencere_kaydet(Pencere::bar_kart, [&](QWidget*) { ++kart; });
  pencere_kaydet(Pencere::oto_ydk, [](QWidget*) {});
  // The next troubleshooting window is looked at and closed with its exit button.
  const auto cozumu_kapat = [&] {
    auto* bekle = new QTimer;
    auto sure = std::make_shared<int>(0);
    QObject::connect(bekle, &QTimer::timeout, [&, bekle, sure] {
      auto* w = dynamic_cast<Thata_cozumu_F*>(QApplication::activeModalWidget());
      if (!w && ++*sure < 250) return;
      bekle->deleteLater();
      bekle->stop();
      if (!w) return;
      ++cozum;
      etiket = w->Label_hata_msg_eng->text();
      QTest::mouseClick(w->cikis_dugmesi, Qt::LeftButton);
    });
    bekle->start(20);
  };
  {
    TData d(tmp.path());
    Tbar_menu_F ana;
    ana_pencereyi_bagla(ana, d);
    cozumu_kapat();
    ana.show();
    QTest::qWait(100);
    EXPECT_EQ(cozum, 1);
    EXPECT_TRUE(etiket.startsWith("Hata Mesajı : ")) << etiket.toStdString();
    EXPECT_TRUE(etiket.contains("isyeri.DB")) << etiket.toStdString();
    EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
    EXPECT_FALSE(acilis_suruyor);
    for (Dataset* ds : d.datasets()) EXPECT_FALSE(ds->Active()) << ds->Name().toStdString();

    // The card does not open on closed tables; "Hayır" leaves it there.
    sp.answers = {PromptButton::No};
    QTest::mouseClick(ana.oxButton1, Qt::LeftButton);
    EXPECT_EQ(kart, 0);
    ASSERT_EQ(sp.shown.size(), 1u);
    EXPECT_EQ(sp.last().caption, "Uyarı");
    EXPECT_TRUE(sp.last().text.startsWith(
        "Çalışılan işyerinin barkod ve dizayn tabloları açılamadı; bu pencere açılsaydı boş "
        "görünürdü."))
        << sp.last().text.toStdString();
    // "Evet" brings the troubleshooting window back with the same error.
    sp.answers = {PromptButton::Yes};
    etiket.clear();
    cozumu_kapat();
    QTest::mouseClick(ana.oxButton2, Qt::LeftButton);
    EXPECT_EQ(cozum, 2);
    EXPECT_TRUE(etiket.contains("isyeri.DB"));
    EXPECT_EQ(kart, 0);
  }
  pencere_kaydet(Pencere::bar_kart, nullptr);
  pencere_kaydet(Pencere::oto_ydk, nullptr);
  hata_ortami() = onceki;
  program_dizinini_ata({});
}
