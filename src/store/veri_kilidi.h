#pragma once
// Who has a data folder open. Every program that works on a data folder (the windowed program and
// the command-line verbs) holds a shared lock on a file beside it for as long as it does; a restore
// holds that lock alone. So a restore does not start while a program has the folder open, and no
// program starts on the folder while a restore is replacing its files. The operating system lets
// go of a process's locks when it ends, so a crash leaves nothing behind to clear up.
//
// The lock file stands beside the data folder, not in it, so backups of the folder never copy it.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class VeriKilidi {
 public:
  enum class Tur {
    Ortak,  // working on the folder: any number of programs at once
    Tek,    // replacing its files: no other program
  };

  // Takes the lock of `veri_dizini` without waiting. nullptr when another program holds it in a
  // way that rules `tur` out; DatabaseError when the lock file cannot be made or locked.
  static std::unique_ptr<VeriKilidi> al(const QString& veri_dizini, Tur tur);
  // The lock file of a data folder.
  static QString dosyasi(const QString& veri_dizini);

  // The folder to itself for a restore for as long as the result lives. A program that works on
  // the folder holds its shared lock already, and a second lock of the same process would stand
  // in its own way: that lock becomes the sole one and shared again afterwards. nullptr when
  // another program has the folder open (`tutanlar` says which).
  static std::shared_ptr<void> tek_kullanim(const QString& veri_dizini);

  // Another process that holds the lock of a data folder, as the system lists it.
  struct Tutan {
    qint64 pid = 0;
    QString program;         // the executable's file name ("kartelon")
    QStringList argumanlar;  // its arguments, the program's name left out
  };
  static std::vector<Tutan> tutanlar(const QString& veri_dizini);

  ~VeriKilidi();
  VeriKilidi(const VeriKilidi&) = delete;
  VeriKilidi& operator=(const VeriKilidi&) = delete;

 private:
  VeriKilidi(int fd, QString dosya);
  int fd_;
  QString dosya_;
};

// Who holds the folder, for the user: "Kartelon programı (işlem 1234)", "kartelon backup komutu
// (işlem 99)"; one per holder, or a general phrase when the system does not say.
QStringList veri_klasorunu_tutanlar(const QString& veri_dizini);
