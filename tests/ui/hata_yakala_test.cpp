// The application-wide error handler: every row of its table, the advice file, and that
// nothing escapes unreported.
#include "ui/app/hata_yakala.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store/errors.h"

namespace {

// Installs a recording environment for the handler and restores the previous one.
struct KayitliOrtam {
  // Declared first, so the environment in place is saved before the constructor body replaces it;
  // the destructor puts it back.
  HataOrtami onceki = hata_ortami();
  // The temporary folder serves as the program folder, where the network advice file is written.
  QTemporaryDir tmp;
  int kapatma = 0;
  // Step numbers handed to the upgrade hook, in call order.
  std::vector<int> adimlar;
  // Files the handler asked to open; the hook reports each open as successful.
  QStringList acilan;
  KayitliOrtam() {
    hata_ortami() = {tmp.path(), [this] { ++kapatma; },
                     [this](int adim) { adimlar.push_back(adim); },
                     [this](const QString& f) {
                       acilan << f;
                       return true;
                     }};
  }
  ~KayitliOrtam() { hata_ortami() = onceki; }
};

}  // namespace

TEST(HataYakala, EveryRowShowsTheErrorBoxFirstThenItsAdvice) {
  // Each row gives a message, the advice expected after the error box (0 for none), its caption
  // and icon, whether the program is ended, and the upgrade step started (0 for none).
  const struct {
    const char* mesaj;
    int mesaj_no;  // 0: no advice message
    const char* baslik;
    PromptIcon simge;
    bool kapatir;
    int adim;
  } satirlar[] = {
      {"Key violation.", 1039, "Bilgi", PromptIcon::Information, false, 0},
      {"KEY VIOLATION.", 1039, "Bilgi", PromptIcon::Information, false, 0},
      {"Key violation. on post", 0, "", PromptIcon::None, false, 0},  // must equal, not contain
      {"An error occurred while attempting to INITIALIZE THE BORLAND DATABASE ENGINE (error $2501)",
       1040, "TEKNİK BİR SORUN VAR", PromptIcon::Warning, true, 0},
      {"General SQL error $2108.", 1040, "TEKNİK BİR SORUN VAR", PromptIcon::Warning, true, 0},
      {"Another application: BDE is currently running", 1042, "TEKNİK BİR SORUN VAR",
       PromptIcon::Warning, true, 0},
      {"There is no default printer currently selected", 1043, "VARSAYILAN YAZICI SEÇİLMEMİŞ",
       PromptIcon::Warning, false, 0},
      {"bar_bilgi: Filter expression incorrectly terminated", 1044, "ÖZEL KARAKTER HATASI",
       PromptIcon::Warning, false, 0},
      {"Arithmetic in filter expressions not supported", 1044, "ÖZEL KARAKTER HATASI",
       PromptIcon::Warning, false, 0},
      {"Unterminated string constant", 1044, "ÖZEL KARAKTER HATASI", PromptIcon::Warning, false, 0},
      {"bar_dzyn: Field 'Yazi_Ekle_21' not found", 0, "", PromptIcon::None, false, 407},
      {"G_AYAR: FIELD 'DEFAULT_BAR_FORMAT' NOT FOUND", 0, "", PromptIcon::None, false, 408},
      {"bar_dzyn: Field 'Rsm_Ekle_31' not found", 0, "", PromptIcon::None, false, 408},
      {"Something else entirely", 0, "", PromptIcon::None, false, 0},
  };
  // Each row gets a fresh prompter and environment, so prompts and counts never carry over between
  // rows.
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.mesaj);
    ScriptedPrompter sp;
    KayitliOrtam o;
    // Both casings of the key violation message get advice 1039, while the same words with more
    // text after them get none.
    ApplicationEvents1Exception(s.mesaj, "DatabaseError");
    ASSERT_GE(sp.shown.size(), 1u);
    // The first prompt in every row is the error box: the application title, the raw message and
    // the error icon.
    EXPECT_EQ(sp.shown[0].caption, uygulama_basligi);
    EXPECT_EQ(sp.shown[0].text, s.mesaj);
    EXPECT_EQ(sp.shown[0].icon, PromptIcon::Error);
    if (s.mesaj_no) {
      ASSERT_EQ(sp.shown.size(), 2u);
      EXPECT_EQ(sp.shown[1].text, mesaj(s.mesaj_no));
      EXPECT_EQ(sp.shown[1].caption, s.baslik);
      EXPECT_EQ(sp.shown[1].icon, s.simge);
    } else {
      EXPECT_EQ(sp.shown.size(), 1u);
    }
    // Only the rows marked kapatir end the program; the field-not-found rows start upgrade step
    // 407 or 408 and show no advice.
    EXPECT_EQ(o.kapatma, s.kapatir ? 1 : 0);
    EXPECT_EQ(o.adimlar, s.adim ? std::vector<int>{s.adim} : std::vector<int>{});
  }
}

TEST(HataYakala, NetworkFailureWritesAndOpensTheAdviceFile) {
  ScriptedPrompter sp;
  KayitliOrtam o;
  const QString hata = "Network initialization failed. File: PDOXUSRS.NET";
  ApplicationEvents1Exception(hata, "DatabaseError");
  // Three prompts: the error box, a warning headed "HATA" repeating the message, then advice 1041;
  // the program is ended.
  ASSERT_EQ(sp.shown.size(), 3u);
  EXPECT_EQ(sp.shown[1].caption, "HATA");
  EXPECT_EQ(sp.shown[1].text, hata);
  EXPECT_EQ(sp.shown[1].icon, PromptIcon::Warning);
  EXPECT_EQ(sp.shown[2].caption, "AŞAĞIDAKİ İŞLEMLERİ YAPINIZ..");
  EXPECT_EQ(sp.shown[2].text, mesaj(1041));
  EXPECT_EQ(o.kapatma, 1);

  // The advice file sits under the program folder's Help folder, and it is the one file opened.
  const QString dosya = ag_tavsiye_dosyasi(o.tmp.path());
  EXPECT_EQ(dosya, o.tmp.filePath("Help/Network_Initialization_COZUMU.txt"));
  EXPECT_EQ(o.acilan, QStringList{dosya});
  QFile f(dosya);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Splitting on '\n' turns the trailing newline into a final empty element.
  const QStringList satirlar = QString::fromUtf8(f.readAll()).split('\n');
  // An empty line first, each step followed by an empty line, and one more at the end.
  ASSERT_EQ(satirlar.size(), 1 + 10 * 2 + 1);
  // Worked from the count: the heading is at index 1, the tenth step at 19, its empty line at 20,
  // and the extra empty line at 21.
  EXPECT_EQ(satirlar[0], "");
  EXPECT_EQ(satirlar[1], "Network Initialization Failed.. HATASINI GİDERMEK İÇİN;");
  EXPECT_EQ(satirlar[19], "-  İŞLEM TAMAM.. Programı Sorunsuz Başlatabilirsiniz.. ");
  EXPECT_EQ(satirlar[20], "");
  EXPECT_EQ(satirlar[21], "");
}

TEST(HataYakala, AdviceFileFailuresAreIgnored) {
  ScriptedPrompter sp;
  KayitliOrtam o;
  // "Help" cannot be created: a file of that name is in the way.
  QFile engel(o.tmp.filePath("Help"));
  ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
  engel.close();
  // The Help folder cannot be made, so no advice file is opened, yet the program is still ended.
  ApplicationEvents1Exception("Network initialization failed", "DatabaseError");
  EXPECT_TRUE(o.acilan.isEmpty());
  EXPECT_EQ(o.kapatma, 1);
}

TEST(HataYakala, UpgradeFailureGetsTheErrorBoxOnly) {
  ScriptedPrompter sp;
  KayitliOrtam o;
  // The upgrade hook fails: its own error follows the first box, and no advice is shown.
  hata_ortami().yukselt = [](int) { throw DatabaseError("ALTER TABLE bardzyn: no such table"); };
  ApplicationEvents1Exception("bar_dzyn: Field 'Yazi_Ekle_21' not found", "DatabaseError");
  EXPECT_EQ(sp.texts(), (QStringList{"bar_dzyn: Field 'Yazi_Ekle_21' not found",
                                     "ALTER TABLE bardzyn: no such table"}));
}

TEST(HataYakala, NothingEscapesAndAbortIsSilent) {
  ScriptedPrompter sp;
  KayitliOrtam o;
  // hatalari_yakala returns false whenever the call throws; an Abort shows nothing.
  EXPECT_FALSE(hatalari_yakala([]() -> bool { throw Abort(); }));
  EXPECT_TRUE(sp.shown.empty());
  // A DatabaseError goes through the same table as the rows above, so advice 1039 follows the box.
  EXPECT_FALSE(hatalari_yakala([]() -> bool { throw DatabaseError("Key violation."); }));
  EXPECT_EQ(sp.texts(), (QStringList{"Key violation.", mesaj(1039)}));
  sp.shown.clear();
  // A standard exception shows only its what() text.
  EXPECT_FALSE(hatalari_yakala([]() -> bool { throw std::out_of_range("index 7"); }));
  EXPECT_EQ(sp.texts(), QStringList{"index 7"});
  // Without an exception the call's own result is returned.
  EXPECT_TRUE(hatalari_yakala([] { return true; }));
  // hata_sinifi names the exception's class as spelled in code.
  EXPECT_EQ(hata_sinifi(std::out_of_range("x")), "std::out_of_range");
  EXPECT_EQ(hata_sinifi(DatabaseError("x")), "DatabaseError");
}

// Handlers connected by guvenli_baglan run inside the handler: a click on a real button whose
// handler fails shows the error box and nothing reaches Qt's event loop.
TEST(HataYakala, ConnectedHandlersReportTheirErrorsThemselves) {
  KayitliOrtam ortam;
  ScriptedPrompter sp;
  QWidget pencere;
  auto* dugme = new QPushButton(QStringLiteral("Sil"), &pencere);
  auto* satir = new QLineEdit(&pencere);
  pencere.show();
  // Waiting for the window to be exposed lets the mouse click reach the button.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

  // A member function of the receiver, a callable without the signal's argument and one with it.
  struct Alici : QObject {
    int cagri = 0;
    void sil() {
      ++cagri;
      throw DatabaseError(QStringLiteral("bar_bilgi: Record locked by another user"));
    }
  } alici;
  // Two handlers on one click: the first throws a DatabaseError, the second an Abort.
  guvenli_baglan(dugme, &QPushButton::clicked, &alici, &Alici::sil);
  guvenli_baglan(dugme, &QPushButton::clicked, &pencere, [] { throw Abort(); });
  QStringList yazilan;
  // textEdited fires on every key with the whole text so far, and each call throws.
  guvenli_baglan(satir, &QLineEdit::textEdited, &pencere, [&](const QString& metin) {
    yazilan << metin;
    throw std::runtime_error("disk full");
  });

  QTest::mouseClick(dugme, Qt::LeftButton);
  EXPECT_EQ(alici.cagri, 1);
  // One click ran both handlers, but only the DatabaseError was shown.
  ASSERT_EQ(sp.shown.size(), 1u) << "Abort stays silent";
  EXPECT_EQ(sp.shown[0].caption, uygulama_basligi);
  EXPECT_EQ(sp.shown[0].text, "bar_bilgi: Record locked by another user");
  EXPECT_EQ(sp.shown[0].icon, PromptIcon::Error);

  satir->setFocus();
  QTest::keyClicks(satir, "ab");
  EXPECT_EQ(yazilan, (QStringList{"a", "ab"}));
  // Each of the two keys added one error box after the first.
  ASSERT_EQ(sp.shown.size(), 3u);
  EXPECT_EQ(sp.shown[2].text, "disk full");
  // The typed text still took effect.
  EXPECT_EQ(satir->text(), "ab") << "the control goes on working";
}
