/*
 * Turns an exception escaping an event handler into messages and actions. hatalari_yakala runs a
 * handler, catches what it throws and passes the message to ApplicationEvents1Exception. That
 * function always shows the standard error box, then finds the first row of hata_satirlari
 * matching the message and carries out its action: a numbered message, the network advice file, or
 * a table upgrade step. A row may also close the main window through the shared hata_ortami
 * settings. Abort passes silently both around the handler and around the upgrade.
 */
#include "hata_yakala.h"

#include <cxxabi.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "i18n/mesajlar.h"
#include "store/errors.h"
#include "store/tablo_yukseltme.h"

namespace {

const QString teknik_sorun = QStringLiteral("TEKNİK BİR SORUN VAR");

using T = HataSatiri::Test;
using E = HataSatiri::Eylem;

// Upgrade rows ignore their texts and match when yukseltme_adimi finds a step. Esit rows need the
// whole message to be equal and Icerir rows a substring; both ignore case.
bool eslesir(const HataSatiri& s, const QString& mesaj) {
  if (s.test == T::Yukseltme) return yukseltme_adimi(mesaj) != 0;
  for (const QString& m : s.metinler) {
    const bool uyar = s.test == T::Esit ? mesaj.compare(m, Qt::CaseInsensitive) == 0
                                        : mesaj.contains(m, Qt::CaseInsensitive);
    if (uyar) return true;
  }
  return false;
}

// Writing and opening the advice file must not raise anything of its own.
void ag_tavsiyesi(const QString& hata) {
  prompter().warning(QStringLiteral("HATA"), hata);
  prompter().warning(QStringLiteral("AŞAĞIDAKİ İŞLEMLERİ YAPINIZ.."), mesaj(1041));
  HataOrtami& o = hata_ortami();
  // Without a program folder only the two boxes appear and no advice file is written.
  if (o.program_dizini.isEmpty()) return;
  QDir(o.program_dizini).mkpath(QStringLiteral("Help"));
  const QString dosya = ag_tavsiye_dosyasi(o.program_dizini);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any earlier file whole and nothing is opened.
  QSaveFile f(dosya);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  f.write(ag_tavsiye_satirlari().join(QLatin1Char('\n')).toUtf8());
  if (!f.commit()) return;
  // Opened only through the desktop's handler; the file is never run as a command.
  if (o.dosyayi_ac) o.dosyayi_ac(dosya);
}

}  // namespace

HataOrtami& hata_ortami() {
  // A function-local static, built on first use; only the file opener has a default, which goes
  // through the desktop's URL handler.
  static HataOrtami o{{}, {}, {}, [](const QString& dosya) {
                        return QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
                      }};
  return o;
}

const std::vector<HataSatiri>& hata_satirlari() {
  // Rows are tried in order and the first match wins. The upgrade row, which uses another test,
  // therefore comes last and only sees messages that no text row took.
  static const std::vector<HataSatiri> satirlar{
      {T::Esit,
       {QStringLiteral("Key violation.")},
       E::Mesaj,
       1039,
       QStringLiteral("Bilgi"),
       PromptIcon::Information,
       false},
      {T::Icerir,
       {QStringLiteral("initialize the Borland Database Engine")},
       E::Mesaj,
       1040,
       teknik_sorun,
       PromptIcon::Warning,
       true},
      {T::Icerir,
       {QStringLiteral("2108")},
       E::Mesaj,
       1040,
       teknik_sorun,
       PromptIcon::Warning,
       true},
      {T::Icerir,
       {QStringLiteral("Network initialization failed")},
       E::AgTavsiyesi,
       0,
       {},
       PromptIcon::Warning,
       true},
      {T::Icerir,
       {QStringLiteral("BDE is currently running")},
       E::Mesaj,
       1042,
       teknik_sorun,
       PromptIcon::Warning,
       true},
      {T::Icerir,
       {QStringLiteral("no default printer currently selected")},
       E::Mesaj,
       1043,
       QStringLiteral("VARSAYILAN YAZICI SEÇİLMEMİŞ"),
       PromptIcon::Warning,
       false},
      {T::Icerir,
       {QStringLiteral("filter expression incorrectly"),
        QStringLiteral("arithmetic in filter expressions not supported"),
        QStringLiteral("unterminated string constant")},
       E::Mesaj,
       1044,
       QStringLiteral("ÖZEL KARAKTER HATASI"),
       PromptIcon::Warning,
       false},
      // The old-table errors: the upgrade module knows which of its steps each one calls for.
      {T::Yukseltme, {}, E::Yukselt, 0, {}, PromptIcon::None, false},
  };
  return satirlar;
}

// Null when no row matches; the pointer refers into the static table.
const HataSatiri* hata_satiri(const QString& mesaj) {
  for (const HataSatiri& s : hata_satirlari())
    if (eslesir(s, mesaj)) return &s;
  return nullptr;
}

void ApplicationEvents1Exception(const QString& mesaj, const QString& /*sinif*/) {
  prompter().error(uygulama_basligi, mesaj);
  const HataSatiri* s = hata_satiri(mesaj);
  if (!s) return;
  HataOrtami& o = hata_ortami();
  switch (s->eylem) {
    case E::Mesaj:
      // `::mesaj` is the numbered text lookup, which the parameter `mesaj` hides here.
      prompter().message(s->baslik, ::mesaj(s->mesaj_no), s->simge);
      break;
    case E::AgTavsiyesi:
      ag_tavsiyesi(mesaj);
      break;
    case E::Yukselt:
      // The upgrade's own failures get the standard box only, never advice of their own.
      try {
        if (o.yukselt) o.yukselt(yukseltme_adimi(mesaj));
      } catch (const Abort&) {
      } catch (const std::exception& e) {
        // A DatabaseError shows its own message() instead of what().
        const auto* db = dynamic_cast<const DatabaseError*>(&e);
        prompter().error(uygulama_basligi, db ? db->message() : QString::fromLocal8Bit(e.what()));
      }
      break;
  }
  // The window closes after the row's action, and only when the row asks for it and a closer is
  // set.
  if (s->programi_kapat && o.ana_pencereyi_kapat) o.ana_pencereyi_kapat();
}

QString hata_sinifi(const std::exception& e) {
  if (dynamic_cast<const DatabaseError*>(&e)) return QStringLiteral("DatabaseError");
  int durum = 0;
  // Demangles the type name; for example "St13runtime_error" becomes "std::runtime_error". The
  // unique_ptr frees the buffer, and a failed demangle falls back to the raw name.
  std::unique_ptr<char, decltype(&std::free)> ad(
      abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &durum), &std::free);
  return QString::fromLatin1(durum == 0 && ad ? ad.get() : typeid(e).name());
}

// Returns the handler's result, or false when it threw.
bool hatalari_yakala(const std::function<bool()>& olay) {
  try {
    return olay();
  } catch (const Abort&) {
  } catch (const DatabaseError& e) {
    // DatabaseError is caught before std::exception, so its own message is used rather than
    // what().
    ApplicationEvents1Exception(e.message(), hata_sinifi(e));
  } catch (const std::exception& e) {
    ApplicationEvents1Exception(QString::fromLocal8Bit(e.what()), hata_sinifi(e));
  } catch (...) {
    ApplicationEvents1Exception(QStringLiteral("Unknown error"), QStringLiteral("unknown"));
  }
  return false;
}

QString ag_tavsiye_dosyasi(const QString& program_dizini) {
  return QDir(program_dizini).filePath(QStringLiteral("Help/Network_Initialization_COZUMU.txt"));
}

QStringList ag_tavsiye_satirlari() {
  static const QStringList adimlar{
      QStringLiteral("Network Initialization Failed.. HATASINI GİDERMEK İÇİN;"),
      QStringLiteral("- Öncelikle ZENTORIKA programını kapatın.. "),
      QStringLiteral("- Programı çalıştırdığınız, masaüstündeki ikon üzerinde sağ tıklayın.."),
      QStringLiteral("- Alttaki \"Özellikler\" tıklayın.."),
      QStringLiteral("- Yukarıda \"Uyumluluk\" bölümüne tıklayın.."),
      QStringLiteral("- \"Bu Programın Çalışacağı Uyumluluk Modu\" İŞARETLEYİN.. "),
      QStringLiteral("- \"Windows XP (Service Pack 3)\" seçiniz.. "),
      QStringLiteral("- Alttaki \"Uygula\" butonuna tıklayın.."),
      QStringLiteral("- Alttaki \"Tamam\" butonuna tıklayın.."),
      QStringLiteral("-  İŞLEM TAMAM.. Programı Sorunsuz Başlatabilirsiniz.. "),
  };
  QStringList satirlar{QString()};
  // Each step is followed by a blank line, with one blank line before all of them and one more at
  // the end: ten steps give 22 lines.
  for (const QString& a : adimlar) satirlar << a << QString();
  satirlar << QString();
  return satirlar;
}
