#pragma once
// What several verbs share.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "store/tekrar_denetimi.h"
#include "store/veri_kilidi.h"

class TData;

// A verb's command line: "--name value" options, flags and --help / -h, read against the
// options the verb names. Every verb reads its arguments this way, so they all answer alike.
class KomutSatiri {
 public:
  // Takes an option's value; returns an error text, or an empty one.
  using Alici = std::function<QString(const QString& deger)>;

  KomutSatiri& deger(const char* ad, QString& hedef);
  KomutSatiri& deger(const char* ad, std::optional<QString>& hedef);
  KomutSatiri& deger(const char* ad, Alici al);
  // A whole number within [enAz, enCok] ("from enAz on" when enCok is INT_MAX).
  KomutSatiri& tamsayi(const char* ad, int enAz, int enCok, int& hedef);
  KomutSatiri& bayrak(const char* ad, bool& hedef);
  // --server postgresql://[user@]host[:port]/database: the run works on the catalogue on that
  // server (server.h) instead of the program folder's own setting.
  KomutSatiri& sunucu();
  // A family such as --text1 ... --text10 or --text1-col ... --text10-col: `on` + n + `son`.
  KomutSatiri& numarali(const char* on, const char* son, int enCok,
                        std::function<void(int n, const QString& deger)> al);

  // The first error text, or an empty one.
  QString oku(const QStringList& args);
  bool yardim() const { return yardim_; }

 private:
  struct Secenek {
    QString ad;
    bool bayrak = false;
    std::function<QString(const QString&)> al;
  };
  struct Aile {
    QString on, son;
    int enCok = 0;
    std::function<void(int, const QString&)> al;
  };
  std::vector<Secenek> secenekler_;
  std::vector<Aile> aileler_;
  bool yardim_ = false;
};

// A whole number within [enAz, enCok] in `hedef`; an error text naming `secenek` otherwise.
QString tamsayi_degeri(const QString& secenek, const QString& metin, int enAz, int enCok,
                       int& hedef);

// What a verb answers to its command line before it runs: 2 after the error and the usage on
// standard error, 0 after the usage on standard output for --help; nothing when it goes on.
std::optional<int> komut_satiri_cevabi(const char* fiil, const QString& hata, bool yardim,
                                       const QString& kullanim, QTextStream& out, QTextStream& err);

// "kartelon <fiil>: <metin>" on standard error; 1, a refused input or a failed run.
int fiil_hatasi(QTextStream& err, const char* fiil, const QString& metin);

// The shared tables open and an active company chosen, as the start-up leaves them. A folder
// with no company yet gets the default company; with several and none active the user must
// choose one in the program (DatabaseError).
void isyerini_hazirla(TData& data);

// Holds the data folder of program folder `root` open for the verb's run (VeriKilidi), in
// `kilit`. False, after saying why on `err` as "kartelon <fiil>: ...", when a restore is running
// on it. A program folder that does not exist yet needs no lock and gets none.
bool veri_klasorunu_tut(const QString& root, const char* fiil, QTextStream& err,
                        std::unique_ptr<VeriKilidi>& kilit);

// Progress of long work on standard error, when it is a terminal; an empty function otherwise.
// The line is redrawn in place at most a few times a second and ends with the last call.
std::function<void(int yapilan, int toplam)> terminal_ilerlemesi(QTextStream& err,
                                                                 const QString& ne);

// One progress line: "<what> 1200/100000 (1%), 350/s, 4:42 left" after `gecenMs` milliseconds;
// the rate and the time left once there is something to measure them by, the time taken at the end.
QString ilerleme_satiri(const QString& ne, int yapilan, int toplam, qint64 gecenMs);

// --duplicates of the verbs that add records (generate, import): add, skip or refuse.
std::function<QString(const QString&)> tekrar_secenegi_alici(TekrarKarari& karar);
