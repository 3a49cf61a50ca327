#pragma once
// The administrator password of the general settings (g_ayar) and its recovery, apart from any
// window. "PWD" holds the password's hash and "PWDCEVAP" the recovery answer's hash; "PWDTEKRAR"
// is empty at rest (the repetition is only compared when typed). The g_ayar save rule turns any
// plain entry into its hash before the record is written.

#include <QString>

class TData;
class Dataset;

// Recovery answers are compared in lower case, by Turkish rules ("I" -> "ı", "İ" -> "i").
QString cevap_bicimi(const QString& cevap);

// "ACILISTA_SIFRELEMEAKTIF" of the general settings (false without a record).
bool sifre_aktif(TData& d);
// Whether "PWD" holds a password.
bool sifre_kayitli(TData& d);
// "PWDSORU".
QString sifre_sorusu(TData& d);

// Whether `girilen` is the password, with case. With no password stored only an empty entry
// matches.
bool sifre_dogrula(TData& d, const QString& girilen);
// Whether `cevap` (any case) is the recovery answer. With no answer stored nothing matches.
bool cevap_dogrula(TData& d, const QString& cevap);

// The entries of a new password: the message that refuses them (2427 empty password, 2428 empty
// repetition, 2431 different), or 0.
int yeni_sifre_hatasi(const QString& sifre, const QString& tekrar);
// Stores a new password (after a right recovery answer).
void sifreyi_degistir(TData& d, const QString& yeni);

// What the g_ayar save rule asks of the record being saved.
struct SifreReddi {
  int mesaj = 0;               // 0: nothing refused
  const char* alan = nullptr;  // the field whose editor gets the focus
};
// The checks of the password settings form, in the order password, repetition, question, answer
// (required only with the password active), then password and repetition equal. A stored hash
// counts as a password that needs no repetition.
SifreReddi sifre_ayarlarini_denetle(Dataset& g);
// Replaces plain entries of "PWD" and "PWDCEVAP" by their hashes and empties "PWDTEKRAR".
void sirlari_ozetle(Dataset& g);

// Start-up: plain passwords and answers that older versions stored are replaced by their hashes,
// and the settings file is rewritten so that no copy of them stays in it. Returns whether
// anything was converted.
bool duz_sirlari_donustur(TData& d);
